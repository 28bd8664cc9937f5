/*
 * Fills the dropdown with four choices and two switches. The archive and the editor are opened
 * through the list, which closes this menu as it does so; the number board and the leaderboard go
 * through the game screen and its shell. The actions hold references to both, so list and game
 * must outlive the menu.
 */
#include "game/SubMenu.h"

#include "app/AppShell.h"
#include "app/Switches.h"
#include "game/GameScreen.h"
#include "game/ListState.h"
#include "ui/Header.h"

namespace quill {
namespace {

constexpr Rect menuArea{0, Header::height, stageArea.width, stageArea.height - Header::height};
// Starts 24 above the menu area, as far as its corners are rounded, so that the mask cuts the top
// corners off and the sheet seems to come from under the header.
constexpr Rect sheetArea{0, -24, stageArea.width, 500};

constexpr Rect row(int index) {
    constexpr int firstSwitch = 4;
    // Rows are 64 high with gaps of 9, and the switches stand 14 further down: row 3 starts at 233
    // and row 4 at 320.
    return {12, 14 + 73.0 * index + (index >= firstSwitch ? 14 : 0), 368, 64};
}

} // namespace

SubMenu::SubMenu(GameScreen& game, ListState& list) : Panel(theme::scrim, menuArea) {
    using Content = Choice::Content;
    name = "subMenu";
    maskToBounds();
    add<Box>(sheetArea, theme::paper, 24);
    add<Choice>("btnOffline", row(0),
                Content{"archive", theme::teal, "Archive", "2,066 puzzles that play offline"},
                [&list] { list.playOffline(); });
    add<Choice>("btnEditor", row(1),
                Content{"pencil", theme::violet, "Own puzzle", "Hide up to 12 words of your own"},
                [&list] { list.goEditor(); });
    add<Choice>("btnNumbers", row(2),
                Content{"hash", theme::bronze, "Numbers", "Find digits in place of words"},
                [&game] { game.playNumbers(); });
    add<Choice>("btnRes", row(3),
                Content{"trophy", theme::bronze, "Numbers leaderboard", "See the highest totals"},
                [&game, num = numbersMode] { game.root.showRes(num); });
    add<SubmitSwitch>(game.root.sopic, row(4));
    add<AutoSelectSwitch>(game.root.sopic, row(5));
}

} // namespace quill
