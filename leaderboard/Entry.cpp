/*
 * Builds one table row from a rank, a name and a score, with a coloured plate behind the first
 * three ranks.
 */
#include "leaderboard/Entry.h"

#include "platform/Decimal.h"
#include "platform/Drawables.h"
#include "platform/TextField.h"
#include "platform/Utf8.h"
#include "ui/Theme.h"

#include <array>

namespace quill {
namespace {

constexpr Rect rowArea{12, 0, 368, 38};
constexpr Rect rankArea{18, 5, 40, 28};
constexpr Rect nickArea{68, 0, 206, rowArea.height};
constexpr Rect scoreArea{280, 0, 86, rowArea.height};
// In order of rank, first to third.
constexpr std::array podium{theme::gold, Color{0xD3D8E3}, Color{0xF0B98A}};

} // namespace

// The row is 42 high and its box 38, which leaves a gap of 4 between rows. Ranks start at 1; 0
// would make podium.at() throw.
Entry::Entry(double y, int rank, const std::string& nick, const std::string& score)
    : Node({0, y, stageArea.width, height}) {
    const bool onPodium = rank <= std::ssize(podium);
    add<Box>(rowArea, white, 12);
    if (onPodium)
        add<Box>(rankArea, podium.at(rank - 1), 9);
    const TextStyle rankStyle{Font::Bold, 15, onPodium ? theme::ink : theme::muted, Align::Centre};
    // Rank 1 reads "01.".
    add<TextField>(rankArea, twoDigits(rank) + '.', rankStyle).name = "tf_id";
    add<TextField>(nickArea, utf8::upper(nick), TextStyle{Font::Medium, 16, theme::ink}).name = "tf_nick";
    add<TextField>(scoreArea, score, TextStyle{Font::Bold, 16, theme::teal, Align::Right}).name = "tf_score";
}

} // namespace quill
