#pragma once

#include "ui/Panel.h"

namespace quill {

class GameScreen;

/// The celebration at a board's end. It leaves the solved grid in view, covers every control, and
/// waits for the player to go on.
class DoneClip : public Panel {
public:
    /// Hidden until it is played.
    explicit DoneClip(GameScreen& game);

    void play() { enter(Face::Arriving); }

private:
    enum class Face { Idle = 1, Arriving, Cheering, Waiting, Leaving, Fork, Ending, Numbers };

    void enter(Face face);
    void animateTo(Face next, int frames, std::function<void(double)> show);
    void addGreeting();
    void offerNextAndExit();

    GameScreen& game;
    Node& banner;
    Node& footer;
    Node* btnQ = nullptr; ///< Continues.
    Timer playing;
};

} // namespace quill
