/*
 * Maintains the display tree and walks it to draw, to find what was touched and to offer keys.
 * Children are drawn from first to last but asked about touches and keys from last to first, so
 * the one on top answers first. A change climbs from parent to parent and marks the top of the
 * tree stale, unless a hidden node on the way stops it.
 */
#include "platform/Node.h"

#include <algorithm>

namespace quill {

void Node::adopt(std::unique_ptr<Node> child) {
    // What the child removed while it was being made waits for the end of the event too.
    std::ranges::move(child->removed, std::back_inserter(top().removed));
    child->removed.clear();
    child->parent_ = this;
    children_.push_back(std::move(child));
    changed();
}

void Node::remove() {
    if (!parent_)
        return;
    // Both changed() and top() climb through parent_, so it is cleared only at the end.
    changed();
    auto& siblings = parent_->children_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Moving the pointer out keeps this node alive in the top's list; the erase then drops just
    // the empty slot.
    top().removed.push_back(std::move(*self));
    siblings.erase(self);
    parent_ = nullptr;
}

void Node::removeChildren() {
    // Each remove() shortens children_, so the loop asks for the last child afresh and does not
    // iterate.
    while (!children_.empty())
        children_.back()->remove();
}

// Needs a parent. The rotation keeps the others in order: raising b in a, b, c, d gives a, c, d,
// b.
void Node::raise() {
    auto& siblings = parent_->children_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::rotate(self, self + 1, siblings.end());
    changed();
}

Node& Node::top() {
    return parent_ ? parent_->top() : *this;
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

Point Node::toStage(Point local) const {
    // The scale applies to what is inside the node, not to its own position: with x = 10 and a
    // scale of 2, local 5 lands at 20.
    const Point inParent{frame_.x + local.x * scale, frame_.y + local.y * scale};
    return parent_ ? parent_->toStage(inParent) : inParent;
}

void Node::setVisible(bool visible) {
    if (visible_ == visible)
        return;
    visible_ = visible;
    // The parent is told, because changed() on a node that has just been hidden would return at
    // once.
    if (parent_)
        parent_->changed();
}

void Node::changed() {
    if (!visible_)
        return;
    if (parent_)
        parent_->changed();
    else
        stale = true;
}

Node* Node::hitTest(Point point) {
    if (!visible_)
        return nullptr;
    const Point local{(point.x - frame_.x) / scale, (point.y - frame_.y) / scale};
    const bool inside = bounds().contains(local);
    // Without a mask the search goes on outside the bounds, so children of a node with an empty
    // frame can still be touched.
    if (maskRadius && !inside)
        return nullptr;
    for (auto i = children_.size(); i-- > 0;)
        if (Node* hit = children_[i]->hitTest(local))
            return hit;
    return inside && takesTouches() ? this : nullptr;
}

bool Node::offerKey(const KeyPress& press) {
    if (!visible_)
        return false;
    for (auto i = children_.size(); i-- > 0;)
        if (children_[i]->offerKey(press))
            return true;
    return keyDown(press);
}

void Node::render(Canvas& canvas) const {
    if (!visible_ || alpha_ <= 0)
        return;
    canvas.save();
    canvas.translate({frame_.x, frame_.y});
    canvas.scale(scale);
    if (maskRadius)
        canvas.mask(bounds(), *maskRadius);
    if (alpha_ < 1)
        canvas.beginLayer();
    paint(canvas);
    for (const auto& child : children_)
        if (!maskRadius || child->frame_.y < frame_.height) // A long list costs only what shows.
            child->render(canvas);
    if (alpha_ < 1)
        canvas.endLayer(alpha_);
    canvas.restore();
}

} // namespace quill
