/*
 * Turns the drawing calls of a frame into lists of what stays legible, converting positions to
 * stage coordinates as they arrive. Texts are noted when drawn and struck out again by later
 * shapes that hide them, so the order of the calls decides the result. Art that is not embedded
 * throws.
 */
#include "tests/support/Sight.h"

#include "platform/desktop/Assets.h"

namespace quill::test {
namespace {

void requireArt(const std::string& name) {
    if (embeddedArt(name).empty())
        throw std::runtime_error("there is no art named " + name);
}

} // namespace

Point Sight::toStage(Point point) const {
    // With the origin at (10, 20) and a scale of 2, the point (5, 5) lands on (20, 30).
    return state.origin + Point{point.x * state.scale, point.y * state.scale};
}

Rect Sight::toStage(Rect area) const {
    const Point corner = toStage(Point{area.x, area.y});
    return {corner.x, corner.y, area.width * state.scale, area.height * state.scale};
}

void Sight::cover(Rect area) {
    const Rect covered = toStage(area);
    std::erase_if(texts, [&](const Text& text) {
        // A shape paints nothing outside its mask, so a text there survives.
        return covered.contains(text.box.centre()) && state.mask.contains(text.box.centre());
    });
}

void Sight::fill(Rect area, Color color, double /*radius*/) {
    // A fill of 0.6 or more hides what lies beneath; a fainter one leaves the texts standing.
    if (color.alpha >= 0.6)
        cover(area);
}

void Sight::line(Point from, Point to, Color color, double width) {
    strokes.push_back({toStage(from), toStage(to), color, width});
}

double Sight::textWidth(std::string_view text, const TextStyle& style) {
    return typefaces.shape(text, style).width;
}

void Sight::text(std::string_view text, Point start, const TextStyle& style, double squeeze) {
    // The start lies on the baseline, so the box reaches up by the height of a capital and leaves
    // out descenders.
    const Rect box = toStage(
        Rect{start.x, start.y - style.capHeight(), textWidth(text, style) * squeeze, style.capHeight()});
    if (state.mask.overlaps(box) && !state.faded && style.color.alpha == 1)
        texts.push_back({std::string(text), box, style});
}

void Sight::icon(std::string_view name, Rect /*area*/, Color /*color*/) {
    requireArt("icons/" + std::string(name));
}

void Sight::picture(std::string_view name, Rect area) {
    requireArt(pictures.emplace_back(name));
    cover(area);
}

} // namespace quill::test
