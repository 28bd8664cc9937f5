/*
 * Builds the settings panel: a header whose exit button leaves through the root, two switches
 * working on the root's settings store, and the language buttons under their label.
 */
#include "app/SettingsScreen.h"

#include "app/AppShell.h"
#include "app/LanguageButtons.h"
#include "app/Switches.h"
#include "ui/Header.h"

namespace quill {
namespace {

constexpr Rect submitArea{12, 86, 368, 64};
constexpr Rect autoSelectArea{12, 160, 368, 64};
constexpr Rect labelArea{16, 240, 360, 24};
// The label above ends at 240 + 24 = 264, so the buttons start 6 units below it.
constexpr double languagesY = 270;
constexpr double rowStep = 53;

} // namespace

SettingsScreen::SettingsScreen(AppShell& root) {
    add<Header>("Settings").addButton(Header::Slot::Start, "btnExit", "left", [&root] { root.exitMe(); });
    add<SubmitSwitch>(root.sopic, submitArea);
    add<AutoSelectSwitch>(root.sopic, autoSelectArea);
    add<TextField>(labelArea, "Language of random puzzles", theme::label);
    add<LanguageButtons>(root.myLang, languagesY, rowStep);
}

} // namespace quill
