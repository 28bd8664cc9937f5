/*
 * Shows one numbered word with a tick when it is long enough to play. The editor changes the text
 * through tf and must then call checkCorrectLength, since the tick does not follow by itself.
 */
#include "game/WordField.h"

#include "game/OwnWords.h"
#include "platform/Drawables.h"

namespace quill {
namespace {

constexpr double numberWidth = 32;
constexpr double markWidth = 36;

} // namespace

// Members are set in the order of their declaration, and the warning takes its place from the
// label's frame, so label must be declared first. In a field 180 wide, the input runs from 32 to
// 142 and the tick is centred at 162.
WordField::WordField(int number, Rect frame, const std::string& word)
    : Card(frame, theme::plain), number(number),
      tf(add<TextInput>(Rect{numberWidth, 0, frame.width - numberWidth - markWidth - 2, frame.height},
                        theme::title, "a-zA-Z")),
      mcTick(add<Icon>(Point{frame.width - markWidth / 2, frame.height / 2}, "check", theme::teal, 22)),
      label(add<TextField>(Rect{2, 0, numberWidth - 4, frame.height}, std::to_string(number),
                           theme::caption.centred())),
      warning(add<Icon>(label.frame().centre(), "alert", theme::alarm, 20)) {
    name = 'f' + std::to_string(number);
    mcTick.name = "mcTick";
    warning.name = "warning";

    tf.setText(word);
    setFace(Face::Normal);
    checkCorrectLength();
}

bool WordField::counts() const {
    return word().size() >= OwnWords::shortest;
}

// Sets border, background, label and warning every time, so any face can follow any other.
void WordField::setFace(Face face) {

    const bool duplicate = face == Face::Duplicate;
    setLook(theme::Look{duplicate ? theme::peach : white}.rounded(12));
    setBorder(duplicate ? theme::coral : face == Face::Selected ? theme::teal : transparent);
    label.setVisible(!duplicate);
    warning.setVisible(duplicate);
}

void WordField::checkCorrectLength() {
    mcTick.setVisible(counts());
}

} // namespace quill
