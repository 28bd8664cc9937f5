/*
 * Fits one line of text to a field: at its natural width if there is room, else squeezed, else cut
 * with an ellipsis and then squeezed. Painting and measuring the ink share one layout, so the box
 * agrees with what is drawn.
 */
#include "platform/TextField.h"

#include "platform/Utf8.h"

namespace quill {
namespace {

constexpr double tightestSqueeze = 0.55;

} // namespace

TextField::TextField(Rect frame, std::string text, const TextStyle& style)
    : Node(frame), text_(std::move(text)), style(style), midline(frame.height / 2) {}

void TextField::paint(Canvas& canvas) const {
    if (text_.empty())
        return;
    const Layout layout = layOut(canvas);
    canvas.text(layout.text, {layout.ink.x, layout.ink.bottom()}, style, layout.squeeze);
}

TextField::Layout TextField::layOut(Canvas& canvas) const {
    const double room = frame().width - 2 * padding;
    std::string shown = text_;
    double natural = canvas.textWidth(shown, style);
    // With room for 100, a text 150 wide is squeezed to 0.67. One 200 wide would still need 110 at
    // the tightest, so it is first cut to at most 181.8.
    if (natural * tightestSqueeze > room) {
        shown = shortened(canvas, room / tightestSqueeze);
        natural = canvas.textWidth(shown, style);
    }
    const double width = std::min(natural, room);
    const double spare = room - width;
    const double indent = style.align == Align::Left ? 0 : style.align == Align::Centre ? spare / 2 : spare;
    const Rect ink{padding + indent, midline - style.capHeight() / 2, width, style.capHeight()};
    return {std::move(shown), ink, natural > room ? room / natural : 1};
}

std::string TextField::shortened(Canvas& canvas, double width) const {
    const std::size_t length = utf8::length(text_);
    const auto keeping = [&](std::size_t count) {
        return keepsEnd ? "…" + utf8::slice(text_, length - count, count)
                        : utf8::slice(text_, 0, count) + "…";
    };
    std::size_t fits = 0;
    // Halves the gap between a count taken to fit and one known to be too many. If 5 of 8
    // characters fit, it tries 4, 6 and 5. If none fits, the ellipsis stands alone.
    for (std::size_t tooMany = length; fits + 1 < tooMany;) {
        const std::size_t count = (fits + tooMany) / 2;
        (canvas.textWidth(keeping(count), style) <= width ? fits : tooMany) = count;
    }
    return keeping(fits);
}

} // namespace quill
