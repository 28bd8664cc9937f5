/*
 * Draws a row of tiles that lift in turn above a line of text. A repeating timer advances beat,
 * and painting derives each tile's height from that alone. Restarting sets beat back to 0 and
 * replaces the timer.
 */
#include "ui/LoadingMark.h"

#include "platform/TextField.h"
#include "ui/Theme.h"

#include <array>

namespace quill {
namespace {

constexpr std::array tileColors{theme::coral, theme::gold, theme::teal};
constexpr Rect firstTile{82, 12, 20, 20};
constexpr double tileStep = 28;
constexpr double hopHeight = 9;
constexpr Rect textArea{0, 44, 240, 24};

constexpr Millis beatLength{160};
constexpr int beatsPerRound = 4; ///< A pause, then one beat for each tile.
constexpr int rounds = 5;

} // namespace

LoadingMark::LoadingMark(EventLoop& loop, Point centre, const std::string& text)
    : Node(Rect::around(centre, textArea.width, textArea.bottom())), loop(loop) {
    add<TextField>(textArea, text, theme::label.centred());
    start();
}

void LoadingMark::start() {
    show();
    update(beat, 0);
    const auto hop = [this] { update(beat, (beat + 1) % beatsPerRound); };
    // Whole rounds bring beat back to 0, where no tile is lifted: 20 beats of 160 ms, or 3.2 s.
    hopping = loop.every(beatLength, hop, beatsPerRound * rounds);
}

void LoadingMark::stop() {
    hide();
    hopping.cancel();
}

void LoadingMark::paint(Canvas& canvas) const {
    int tile = 0;
    for (const Color color : tileColors) {
        canvas.fill(firstTile.moved(tileStep * tile, beat == tile + 1 ? -hopHeight : 0), color, 6);
        ++tile;
    }
}

} // namespace quill
