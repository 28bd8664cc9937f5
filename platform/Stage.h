#pragma once

#include "platform/Node.h"

#include <cstdint>

namespace quill {

using FingerId = std::int64_t;

/// The top of the display tree. It turns fingers and keys into events for the nodes beneath it.
class Stage : public Node {
public:
    explicit Stage(EventLoop& loop);

    /// One finger counts at a time: the others are ignored until it is lifted.
    void press(Point at, FingerId finger = 0);
    void move(Point to, FingerId finger = 0);
    void release(Point at, FingerId finger = 0);
    /// Forgets the finger without a release, as when the window loses the focus.
    void losePointer();
    /// Returns whether the key was taken, which stops its default action.
    bool key(const KeyPress& press);

    /// Whether anything in sight has changed since the last call.
    bool takeChange() { return std::exchange(stale, false); }

    /// The second half of a double tap is dropped when the first replaced what was under the finger:
    /// it was not meant for whatever the next screen has there. A back end sets how quick that is.
    Millis doubleTapTime{0};

    Signal<> released; ///< The finger was lifted, anywhere.
    Signal<> pointerLost;

private:
    bool isStrayTap(Point at) const;
    Node* nodeAt(Point point);
    void fire(Node* node, Action Node::*handler);
    void handleTouch(const Action& handler);
    void lift();
    void freeRemoved();

    EventLoop& loop;
    Handle tidying;
    std::optional<FingerId> finger_;
    Point pressedAt;
    Millis pressTime{0};
    bool pressReplacedControl = false; ///< By its own handlers: not by a timer or a reply.
    Node* pressedNode = nullptr;       ///< By the latest press, even after its release.
    Node* nodeUnderFinger = nullptr;
};

} // namespace quill
