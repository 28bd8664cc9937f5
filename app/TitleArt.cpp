/*
 * Paints the title as a pure function of progress, so any frame can be drawn without the ones
 * before it. The sky and the faint letters come first, then the tiles and the motto on a shifted
 * canvas. The tiles arrive one after another, and at the end the sky lifts and the title rises
 * with it.
 */
#include "app/TitleArt.h"

#include "ui/Animation.h"
#include "ui/Theme.h"

#include <array>

namespace quill {
namespace {

struct Tile {
    std::string_view letter;
    Point centre;
    double tilt;
    Color color;
};

constexpr auto tiles = std::to_array<Tile>({
    {"Q", {90, 83}, -0.06, theme::gold},
    {"U", {143, 83}, 0.04, theme::gold},
    {"I", {196, 83}, -0.02, theme::gold},
    {"L", {249, 83}, 0.05, theme::gold},
    {"L", {302, 83}, -0.04, theme::gold},
    {"M", {116.5, 143}, -0.05, white},
    {"A", {169.5, 143}, 0.03, white},
    {"Z", {222.5, 143}, -0.03, white},
    {"E", {275.5, 143}, 0.05, white},
});
// Centred on the origin, because each tile is drawn after the canvas has been moved to its centre.
constexpr Rect tileArea = Rect::around({}, 48, 48);

/// A faint puzzle behind the title, with room left for the tiles and the motto.
constexpr std::array<std::string_view, 5> faintRows{"HWORDSNFK", "L       Y", "D       A", "O       R",
                                                    "SE     GN"};
constexpr Point firstFaintLetter{24, 24};
constexpr Point faintStep{43, 42};

constexpr double skyRadius = 884; ///< The sky is the bottom of a very large disc.
constexpr double skyBottom = 236;
constexpr double introSkyBottom = 730;
constexpr double introDrop = 215; ///< How much lower the title stands until the sky lifts.
constexpr Point mottoCentre{196, 197};

void centred(Canvas& canvas, std::string_view text, Point centre, const TextStyle& style) {
    // Text is placed by its left end and baseline, hence half the width to the left and half the
    // capital height down.
    canvas.text(text, centre + Point{-canvas.textWidth(text, style) / 2, style.capHeight() / 2}, style, 1);
}

void paintFaintLetters(Canvas& canvas, double opacity) {
    const TextStyle style{Font::Bold, 24, white.withAlpha(0.08 * opacity)};
    Point centre = firstFaintLetter;
    for (const std::string_view row : faintRows) {
        // Blanks advance the position too and so keep the columns: the Y of the second row, at
        // index 8, stands at 24 + 8 × 43 = 368. Letters are cut byte by byte, so the rows must
        // stay ASCII.
        for (std::size_t i = 0; i < row.size(); ++i, centre.x += faintStep.x)
            centred(canvas, row.substr(i, 1), centre, style);
        centre = {firstFaintLetter.x, centre.y + faintStep.y};
    }
}

} // namespace

void TitleArt::paint(Canvas& canvas) const {
    const double lift = easeOut(phase(progress, 0.72, 1));
    const double bottom = std::lerp(introSkyBottom, skyBottom, lift);
    // The corner radius is half the side, which makes the square a disc with its lowest point at
    // `bottom`. At 236 its centre lies at 236 − 884 = −648, far above the stage.
    canvas.fill(Rect::around({stageArea.centre().x, bottom - skyRadius}, 2 * skyRadius, 2 * skyRadius),
                theme::ink, skyRadius);
    paintFaintLetters(canvas, lift);

    canvas.save();
    // Before the lift the motto stands at 197 + 215 = 412.
    canvas.translate({0, introDrop * (1 - lift)});
    paintTiles(canvas);
    centred(canvas, "FIND EVERY WORD", mottoCentre,
            theme::spaced.in(theme::mist.withAlpha(phase(progress, 0.4, 0.6))));
    canvas.restore();
}

void TitleArt::paintTiles(Canvas& canvas) const {
    double start = 0;
    for (const Tile& tile : tiles) {
        // Each tile takes 0.25 and starts 0.045 after the one before. The ninth runs from 0.36 to
        // 0.61 and has landed before the lift begins at 0.72.
        const double arrival = phase(progress, start, start + 0.25);
        start += 0.045;
        // The start has already moved on, so skipping a tile does not shift the later ones.
        if (arrival < 0.02)
            continue;
        canvas.save();
        canvas.translate(tile.centre + Point{0, -28 * (1 - easeOutBack(arrival))});
        // The tilt shrinks from about seven times its final value: the Q turns from −0.42 to
        // −0.06.
        canvas.rotate(tile.tilt * (1 + 6 * (1 - easeOut(arrival))));
        // The shadow goes first so that the tile covers all but its lower edge.
        canvas.fill(tileArea.moved(0, 4), theme::night.withAlpha(arrival), 11);
        canvas.fill(tileArea, tile.color.withAlpha(easeOut(arrival)), 11);
        centred(canvas, tile.letter, {}, {Font::Black, 32, theme::ink.withAlpha(easeOut(arrival))});
        canvas.restore();
    }
}

} // namespace quill
