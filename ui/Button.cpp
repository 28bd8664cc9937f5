/*
 * Draws a button as a card with its caption on top. Icon and text are placed as one group around
 * the centre, and a new caption asks for a repaint.
 */
#include "ui/Button.h"

#include <cmath>

namespace quill {
namespace {

constexpr double fullIconSize = 24;

} // namespace

Button::Button(std::string name, Rect frame, const theme::Look& look, Caption caption, Action onPress)
    : Card(frame, look), caption(std::move(caption)) {
    this->name = std::move(name);
    this->onPress = std::move(onPress);
}

void Button::setCaption(Caption other) {
    caption = std::move(other);
    changed();
}

void Button::paint(Canvas& canvas) const {
    Card::paint(canvas);
    const TextStyle style{caption.font, caption.size, look().content};
    const double width = canvas.textWidth(caption.text, style);
    const bool inLine = !caption.stacked && !caption.icon.empty() && !caption.text.empty();
    const double iconSize = inLine ? std::round(caption.size * 1.25) : fullIconSize;
    const double gap = iconSize / 3;
    Point icon = bounds().centre();
    Point text = icon;
    if (caption.stacked) {
        icon.y -= (style.capHeight() + gap) / 2;
        text.y += (iconSize + gap) / 2;
    } else if (inLine) {
        // Each part moves by half of what the other takes up, gap included. With size 17 the icon
        // is 21 and the gap 7; a text 60 wide then puts the icon 33.5 to the left and the text 14
        // to the right.
        icon.x -= (width + gap) / 2;
        text.x += (iconSize + gap) / 2;
    }
    if (!caption.icon.empty())
        canvas.icon(caption.icon, Rect::around(icon, iconSize, iconSize), style.color);
    if (!caption.text.empty())
        canvas.text(caption.text, text + Point{-width / 2, style.capHeight() / 2}, style, 1);
}

} // namespace quill
