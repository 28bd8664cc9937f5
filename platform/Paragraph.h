#pragma once

#include "platform/Node.h"

namespace quill {

/// Text wrapped at its blanks, centred in the height of its frame.
class Paragraph : public Node {
public:
    Paragraph(Rect frame, std::string text, const TextStyle& style)
        : Node(frame), text(std::move(text)), style(style) {}

private:
    void paint(Canvas& canvas) const override;
    std::vector<std::string> wrap(Canvas& canvas) const;

    std::string text;
    TextStyle style;
};

} // namespace quill
