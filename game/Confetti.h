#pragma once

#include "platform/Node.h"

namespace quill {

/// Scraps of paper that burst from the middle of their frame and settle at its two sides.
class Confetti : public Node {
public:
    using Node::Node;

    void setProgress(double value) { update(progress, value); }

private:
    void paint(Canvas& canvas) const override;

    double progress = 0;
};

} // namespace quill
