/*
 * Builds the keys from the three rows of letters and passes each press on to the owner's
 * callbacks. Keys are numbered in reading order, and the names follow from that.
 */
#include "ui/LetterKeyboard.h"

#include "ui/Button.h"

#include <array>

namespace quill {
namespace {

constexpr std::array<std::string_view, 3> charkeys{"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};

constexpr Rect firstKey{7, 0, 35, 50};
constexpr double keyStep = 38;
constexpr double rowStep = 58;
constexpr double keyRadius = 8;
// Starts at 311, just after the last letter key ends at 308, and ends at 384 like the top row.
constexpr Rect eraseKey{311, 2 * rowStep, 73, firstKey.height};

} // namespace

LetterKeyboard::LetterKeyboard(double y, LetterAction writeChar, Action erase)
    : Node({0, y, stageArea.width, eraseKey.bottom()}), writeChar(std::move(writeChar)) {
    int number = 2;
    Rect rowStart = firstKey;
    for (const std::string_view row : charkeys) {
        for (std::size_t i = 0; i < row.size(); ++i)
            addKey(number++, rowStart.moved(keyStep * static_cast<double>(i), 0), row.substr(i, 1));
        // Each row is indented by half a key more, so they start at 7, 26 and 45.
        rowStart = rowStart.moved(keyStep / 2, rowStep);
    }
    add<Button>("btnBack", eraseKey, theme::quiet.rounded(keyRadius), Caption{"backspace"}, std::move(erase));
}

void LetterKeyboard::addBlankKey() {
    addKey(1, firstKey.moved(0, 2 * rowStep), "");
}

void LetterKeyboard::addKey(int number, Rect frame, std::string_view letter) {
    const theme::Look look = letter.empty() ? theme::bare(transparent) : theme::plain;
    // The captured view stays valid because it points into string literals.
    add<Button>("btn" + std::to_string(number), frame, look.rounded(keyRadius),
                Caption{"", std::string(letter), Font::Medium, 19}, [this, letter] { writeChar(letter); });
}

} // namespace quill
