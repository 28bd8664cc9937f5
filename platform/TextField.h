#pragma once

#include "platform/Node.h"

namespace quill {

/// One line of plain text. Text too wide for the field is condensed, and shortened only when it
/// would otherwise be too narrow to read.
class TextField : public Node {
public:
    TextField(Rect frame, std::string text, const TextStyle& style);

    const std::string& text() const { return text_; }
    void setText(const std::string& text) { update(text_, text); }
    void setColor(Color color) { update(style.color, color); }
    /// Where the middle of the capitals lies, from the top; by default the middle of the field.
    void setMidline(double y) { update(midline, y); }
    /// Room kept free at both sides.
    void setPadding(double room) { update(padding, room); }

    /// The box around the letters as they are drawn.
    Rect inkBounds(Canvas& canvas) const { return layOut(canvas).ink; }

protected:
    void paint(Canvas& canvas) const override;
    /// Shortens at the start instead, so that the latest letters stay in view.
    void keepEndInView() { keepsEnd = true; }

private:
    struct Layout {
        std::string text;
        Rect ink;
        double squeeze;
    };

    Layout layOut(Canvas& canvas) const;
    std::string shortened(Canvas& canvas, double width) const;

    std::string text_;
    TextStyle style;
    double midline;
    double padding = 0;
    bool keepsEnd = false;
};

} // namespace quill
