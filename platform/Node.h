#pragma once

#include "platform/Canvas.h"
#include "platform/EventLoop.h"
#include "platform/KeyPress.h"

#include <memory>
#include <string>
#include <vector>

namespace quill {

/// One element of the display tree. It owns its children and draws them above itself, in order.
class Node {
public:
    explicit Node(Rect frame = {}) : frame_(frame) {}
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Makes a new topmost child.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *child;
        adopt(std::move(child));
        return added;
    }

    /// Takes the node out of the tree at once. Its memory stays until the current event has ended,
    /// so a handler may remove its own screen and carry on.
    void remove();
    void removeChildren();
    /// Makes the node its parent's topmost child.
    void raise();

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    bool isWithin(const Node& ancestor) const;

    /// The position in the parent, and the size before scaling.
    Rect frame() const { return frame_; }
    Rect bounds() const { return {0, 0, frame_.width, frame_.height}; }
    Point toStage(Point local) const;
    void moveTo(Point position) { update(frame_.x, position.x), update(frame_.y, position.y); }
    void setScale(double factor) { update(scale, factor); }

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { update(alpha_, alpha); }

    /// Nothing outside the bounds is drawn or touched.
    void maskToBounds(double radius = 0) { maskRadius = radius; }
    /// Keeps touches from whatever lies beneath the bounds.
    void blockTouches() { blocking = true; }
    bool takesTouches() const { return blocking || onPress || onEnter || onRelease || onTap; }
    /// The topmost node that takes a touch at this point of the parent.
    Node* hitTest(Point point);

    void render(Canvas& canvas) const;

    std::string name; ///< What a control is called, such as "btnNext".
    Action onPress;
    Action onEnter;   ///< The finger slid onto the node.
    Action onRelease; ///< The finger was lifted over the node, wherever it went down.
    Action onTap;     ///< The finger went down on the node and was lifted over it.

protected:
    virtual void paint(Canvas& /*canvas*/) const {}
    /// Keys are offered to visible nodes from the top down, until one returns true.
    virtual bool keyDown(const KeyPress& /*press*/) { return false; }

    /// Whether the finger that is down went down on this node.
    bool isPressed() const { return pressed; }

    /// Asks for a new frame, unless the node is out of sight.
    void changed();
    template <class T>
    void update(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        changed();
    }

private:
    friend class Stage;

    void adopt(std::unique_ptr<Node> child);
    bool offerKey(const KeyPress& press);
    Node& top();

    Rect frame_;
    double scale = 1;
    double alpha_ = 1;
    std::optional<double> maskRadius;
    bool visible_ = true;
    bool blocking = false;
    bool pressed = false;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;

    // Used only at the top of a tree.
    bool stale = true;
    std::vector<std::unique_ptr<Node>> removed;
};

/// Removes the node that `slot` points at, if any, and empties the slot.
template <class T>
void discard(T*& slot) {
    if (slot)
        std::exchange(slot, nullptr)->remove();
}

} // namespace quill
