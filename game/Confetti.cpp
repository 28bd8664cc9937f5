/*
 * Paints scraps of paper as a function of progress alone, with no timer of its own. At 0 nothing
 * is drawn, and at 1 the scraps lie at their landings, so the same node serves an animation or a
 * still picture.
 */
#include "game/Confetti.h"

#include "ui/Animation.h"
#include "ui/Theme.h"

#include <array>

namespace quill {
namespace {

constexpr std::array colors{theme::gold, Color{0xFF7A4D}, Color{0x4FD1C5}, Color{0xB79CFF}, white};

/// Where the scraps of the right-hand side land, from the middle; the left mirrors them.
constexpr auto landings = std::to_array<Point>({{58, -54},
                                                {84, -28},
                                                {104, -60},
                                                {122, -8},
                                                {138, -40},
                                                {172, -58},
                                                {166, -14},
                                                {146, 22},
                                                {176, 40},
                                                {132, 54}});

} // namespace

void Confetti::paint(Canvas& canvas) const {
    if (progress <= 0)
        return;
    const double flight = easeOut(progress);
    std::size_t scrap = 0;
    for (const double side : {-1.0, 1.0}) {
        for (const Point landing : landings) {
            canvas.save();
            canvas.translate(bounds().centre() + Point{side * landing.x * flight, landing.y * flight});
            // Counting starts at 1, and the number sets the scrap's first angle, shape and colour.
            canvas.rotate(static_cast<double>(++scrap) * 1.3 + 5 * flight);
            const bool round = scrap % 3 == 0;
            canvas.fill(Rect::around({}, round ? 7 : 12, round ? 7 : 5), colors.at(scrap % colors.size()), 4);
            canvas.restore();
        }
        // Skipping a number keeps the two sides from matching in colour. Scrap 1 on the left
        // mirrors scrap 12, which gives colours 1 and 2; without the skip it would be scrap 11,
        // again colour 1.
        ++scrap;
    }
}

} // namespace quill
