#pragma once

#include "platform/Node.h"

namespace quill {

class CountDown;
class DoneClip;
class GameScreen;

/// The game screen while a board is played, from its making to its last word.
class BoardState : public Node {
public:
    explicit BoardState(GameScreen& game);

private:
    void endGame();

    GameScreen& game;
    CountDown* countDown;
    DoneClip* mcDone;
};

} // namespace quill
