#pragma once

#include "app/SettingsStore.h"
#include "game/WordSearch.h"
#include "platform/Stage.h"

namespace quill {

class HiddenWords;
class LetterCell;
class TextField;

/// Shows a word search and turns drags into its selections.
class Board : public Node {
public:
    /// `tf_res` shows the letters of the drag; `endGame` runs when the last word is found.
    Board(Stage& stage, const SettingsStore& sopic, const Placement& placement, TextField& tf_res,
          Action endGame);

    /// Apply the stored look to every letter.
    void changeSize();
    void recolor();

private:
    void clickLetter(GridPoint cell) { search.press(cell); }
    void overLetter(GridPoint cell);
    void mouseRelease();
    void dropSelection();
    void clearSelection();
    void drawOutline(Node& layer) const;
    void foundWord(const std::string& word);

    const SettingsStore& sopic;
    TextField& tf_res;
    Action endGame;
    WordSearch search;
    std::size_t currColor = 0;

    Node& oldOutlineSprite; ///< The outlines of the words found.
    Node& outlineSprite;    ///< The outline of the drag under way.
    Node& letterSprites;
    HiddenWords& words;
    Grid<LetterCell*> grid;
    Handle onAnyRelease;
    Handle onPointerLost;
};

} // namespace quill
