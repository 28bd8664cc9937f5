/*
 * Turns the touches of one finger, and keys, into calls of the nodes' handlers, each run as an
 * event of the loop. The pressed node and the node under the finger are remembered between calls,
 * and when an event ends, pointers to nodes that have left the tree are cleared.
 */
#include "platform/Stage.h"

namespace quill {

Stage::Stage(EventLoop& loop)
    : Node(stageArea), loop(loop), tidying(loop.eventEnded.listen([this] { freeRemoved(); })) {}

void Stage::press(Point at, FingerId finger) {
    if (finger_ || isStrayTap(at))
        return;
    // The check above reads the place and time of the previous press, so they are overwritten only
    // after it.
    finger_ = finger;
    pressedAt = at;
    pressTime = loop.now();
    pressReplacedControl = false;
    pressedNode = nodeUnderFinger = nodeAt(at);
    if (pressedNode)
        pressedNode->update(pressedNode->pressed, true);
    fire(pressedNode, &Node::onPress);
}

void Stage::move(Point to, FingerId finger) {
    if (finger_ != finger)
        return;
    Node* node = nodeAt(to);
    if (std::exchange(nodeUnderFinger, node) != node)
        fire(node, &Node::onEnter);
}

void Stage::release(Point at, FingerId finger) {
    if (finger_ != finger)
        return;
    // Brings the node under the finger up to date first, as the finger may be lifted where no move
    // was reported.
    move(at, finger);
    // Each step is an event of its own, after which the nodes it removed are forgotten.
    handleTouch([this] { released.emit(); });
    fire(nodeUnderFinger, &Node::onRelease);
    // If an earlier step removed the node, both pointers are null by now and nothing is fired.
    if (nodeUnderFinger == pressedNode)
        fire(pressedNode, &Node::onTap);
    lift();
}

void Stage::losePointer() {
    lift();
    loop.dispatch([this] { pointerLost.emit(); });
}

bool Stage::key(const KeyPress& press) {
    bool taken = false;
    // The result is written to a local variable, so this relies on the event running before
    // dispatch returns.
    loop.dispatch([&] { taken = offerKey(press); });
    return taken;
}

bool Stage::isStrayTap(Point at) const {
    constexpr double reach = 48;
    return pressReplacedControl && loop.now() - pressTime < doubleTapTime &&
           Rect::around(pressedAt, reach, reach).contains(at);
}

Node* Stage::nodeAt(Point point) {
    return stageArea.contains(point) ? hitTest(point) : nullptr;
}

void Stage::fire(Node* node, Action Node::*handler) {
    if (node && node->*handler)
        handleTouch(Action(node->*handler)); // A copy, as a handler may replace itself.
}

void Stage::handleTouch(const Action& handler) {
    loop.dispatch([&] {
        // Only compared afterwards, never followed, since the handler may remove this node.
        const Node* before = nodeAt(pressedAt);
        handler();
        if (nodeAt(pressedAt) != before)
            pressReplacedControl = true;
    });
}

void Stage::lift() {
    if (pressedNode)
        pressedNode->update(pressedNode->pressed, false);
    nodeUnderFinger = nullptr;
    finger_.reset();
}

void Stage::freeRemoved() {
    // Must come before the list is cleared, as isWithin still reads the nodes.
    for (Node** node : {&pressedNode, &nodeUnderFinger})
        if (*node && !(*node)->isWithin(*this))
            *node = nullptr;
    removed.clear();
}

} // namespace quill
