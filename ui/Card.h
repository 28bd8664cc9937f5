#pragma once

#include "platform/Node.h"
#include "ui/Theme.h"

namespace quill {

/// A rounded card with a thin lower edge.
class Card : public Node {
public:
    Card(Rect frame, const theme::Look& look) : Node(frame), look_(look) {}

    const theme::Look& look() const { return look_; }
    void setLook(const theme::Look& look);
    /// A transparent border is none.
    void setBorder(Color color) { update(border, color); }

protected:
    void paint(Canvas& canvas) const override;

private:
    theme::Look look_;
    Color border = transparent;
};

} // namespace quill
