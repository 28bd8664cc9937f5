#pragma once

#include "game/OwnWords.h"
#include "ui/Panel.h"

namespace quill {

class GameScreen;
class ListState;
class TextField;
class WordField;

/// Where the player types up to twelve words for a board of their own.
class WordEditor : public Panel {
public:
    WordEditor(GameScreen& game, ListState& list);

private:
    bool keyDown(const KeyPress& press) override;
    void chooseField(WordField& field);
    void writeChar(std::string_view letter);
    void erase();
    void eraseGame();
    void showFinalWords();
    void showPlay();
    void playMe();
    bool markDuplicates();

    GameScreen& game;
    OwnWords ownwords;
    std::vector<WordField*> fields;
    WordField* selected = nullptr;
    TextField* tf_info;
    Node* btnPlay;
};

} // namespace quill
