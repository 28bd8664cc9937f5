#include "ui/Card.h"

namespace quill {
namespace {

constexpr double edgeDepth = 3;
constexpr double borderWidth = 2;

} // namespace

void Card::setLook(const theme::Look& look) {
    look_ = look;
    changed();
}

void Card::paint(Canvas& canvas) const {
    const Rect area = bounds();
    if (border.alpha <= 0) {
        // Only the lowest strip of the edge shows, so the rest of a tall card's is not painted.
        const double strip = std::min(area.height, 2 * look_.radius + edgeDepth);
        canvas.fill({0, area.height + edgeDepth - strip, area.width, strip}, look_.edge, look_.radius);
    }
    canvas.fill(area, look_.fill, look_.radius);
    if (isPressed() && (onPress || onRelease || onTap))
        canvas.fill(area, look_.content.withAlpha(0.14), look_.radius);
    if (border.alpha > 0)
        canvas.border(area, border, look_.radius, borderWidth);
}

} // namespace quill
