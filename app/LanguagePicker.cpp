/*
 * Switches one node between two faces: a button with the current flag, and a sheet with the
 * buttons of all languages. Pressing the flag adds the sheet over it. A choice, the close button
 * and the back key all end in exitMe(), which reads the stored language again and rebuilds the
 * flag.
 */
#include "app/LanguagePicker.h"

#include "app/Flag.h"
#include "app/LanguageButtons.h"
#include "ui/Header.h"
#include "ui/Panel.h"

namespace quill {
namespace {

constexpr Rect sheetArea{0, 150, stageArea.width, 600};
constexpr Rect titleArea{20, 12, 300, 32};
constexpr Rect lineArea{20, 42, 300, 20};
constexpr Rect closeArea{336, 12, 48, 48};
constexpr double buttonsY = 80;
constexpr double rowStep = 57;

} // namespace

LanguagePicker::LanguagePicker(LanguageStore& myLang, Rect flagArea) : myLang(myLang), flagArea(flagArea) {
    initFlag(myLang.currentLang());
}

void LanguagePicker::initFlag(LanguageIndex index) {
    face = Face::Flag;
    removeChildren();
    auto& flags = add<Button>("flags", flagArea, theme::plain.rounded(16), Caption{}, [this] { open(); });
    flags.add<Flag>(flags.bounds().centre(), 33, index);
}

void LanguagePicker::open() {
    face = Face::Choice;
    auto& sheet = add<Panel>(theme::scrim).add<Box>(sheetArea, theme::paper, 24);
    sheet.add<TextField>(titleArea, "Language", theme::heading);
    sheet.add<TextField>(lineArea, "For the words of random puzzles", theme::caption);
    sheet.add<Button>("btnExit", closeArea, theme::bare(theme::ink), Caption{"close"}, [this] { exitMe(); });
    // The choice is stored before this callback runs, so exitMe() already reads the new language.
    sheet.add<LanguageButtons>(myLang, buttonsY, rowStep, [this] { exitMe(); });
}

/// The back key closes the choice like any overlay, rather than ending the game beneath it.
bool LanguagePicker::keyDown(const KeyPress& press) {
    // While the flag is showing, the key is reported as unhandled and left to others.
    if (face != Face::Choice || press.key != Key::Back)
        return false;
    exitMe();
    return true;
}

} // namespace quill
