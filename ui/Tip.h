/*
 * Draws a pill-shaped hint with centred text and an icon at its right end.
 */
#pragma once

#include "platform/Drawables.h"
#include "platform/TextField.h"
#include "ui/Theme.h"

namespace quill {

/// A gold one-line hint. It takes no touches.
class Tip : public Box {
public:
    Tip(Rect frame, const std::string& text, const std::string& icon)
        : Box(frame, theme::gold, frame.height / 2) {
        // At width 200 the text ends at 170, short of the icon centred at 182.
        add<TextField>(Rect{12, 0, frame.width - 42, frame.height}, text,
                       TextStyle{Font::Medium, 13, theme::ink, Align::Centre});
        add<Icon>(Point{frame.width - 18, frame.height / 2}, icon, theme::ink, 16);
    }
};

} // namespace quill
