#pragma once

#include "game/Background.h"

namespace quill {

class Board;
class GameScreen;
class SettingsStore;

/// What lies behind a board's letters, and the five buttons that change its look. Every change is
/// stored at once.
class Appearance : public Node {
public:
    explicit Appearance(GameScreen& game);

    /// Adds the buttons, which work on this board.
    void attach(Board& board);

private:
    void changeBc();
    void setMrizka();
    void showGridStyle();
    void increaseSize(Board& board);
    void decreaseSize(Board& board);
    void changeColor(Board& board);

    GameScreen& game;
    SettingsStore& sopic;
    int chosenBc;
    Background& bc;
    Node& bcWhite; ///< The white backing of the grid.
    Node& mrizka;  ///< The grid's lines.
};

} // namespace quill
