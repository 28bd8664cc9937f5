/*
 * Lays out a button for each language in three columns and marks the chosen one. A press stores
 * the language, rebuilds the buttons so that the mark moves, and then runs the owner's callback.
 * One index, counted from 1, serves as button name, flag and stored value.
 */
#include "app/LanguageButtons.h"

#include "app/Flag.h"
#include "platform/TextField.h"
#include "ui/Button.h"

namespace quill {
namespace {

constexpr int columns = 3;
constexpr double left = 12;
constexpr double buttonWidth = 118;
constexpr double columnStep = 125;
constexpr double rowGap = 7;
constexpr double nameX = 41;

} // namespace

LanguageButtons::LanguageButtons(LanguageStore& myLang, double y, double rowStep, Action onChosen)
    : Node({left, y}), myLang(myLang), rowStep(rowStep), onChosen(std::move(onChosen)) {
    initLang(myLang.currentLang());
}

void LanguageButtons::chooseLang(LanguageIndex num) {
    myLang.setCurrentLang(num);
    initLang(num);
    // Comes last because the callback may remove this node, as LanguagePicker's does when it
    // returns to its flag.
    if (onChosen)
        onChosen();
}

void LanguageButtons::initLang(LanguageIndex currentLang) {
    removeChildren();
    for (LanguageIndex num = 1; num <= languageCount; ++num) {
        // Indexes start at 1, hence the subtraction: language 5 lands in column 1 of row 1, the
        // middle of the second row.
        const int column = (num - 1) % columns;
        const int row = (num - 1) / columns;
        // The step includes the gap: a rowStep of 57 makes a button 50 high.
        const Rect frame{columnStep * column, rowStep * row, buttonWidth, rowStep - rowGap};
        const bool chosen = num == currentLang;
        const theme::Look look = (chosen ? theme::chosen : theme::plain).rounded(12);

        auto& button = add<Button>("btn" + std::to_string(num), frame, look, Caption{},
                                   [this, num] { chooseLang(num); });
        button.add<Flag>(Point{21.5, frame.height / 2}, 27, num);
        button.add<TextField>(Rect{nameX, 0, buttonWidth - nameX - 5, frame.height},
                              std::string(languageAt(num).nativeName),
                              TextStyle{chosen ? Font::Bold : Font::Medium, 14, look.content});
        if (chosen) {
            auto& tick = button.add<Box>(Rect{buttonWidth - 15, -4, 18, 18}, theme::gold, 9);
            tick.add<Icon>(tick.bounds().centre(), "check", theme::ink, 14);
            tick.name = "mcChosen";
        }
    }
}

} // namespace quill
