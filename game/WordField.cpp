#include "game/WordField.h"

#include "game/OwnWords.h"
#include "platform/Drawables.h"

namespace quill {
namespace {

constexpr double numberWidth = 32;
constexpr double markWidth = 36;

Point markCentre(Rect frame) {
    return {frame.width - markWidth / 2, frame.height / 2};
}

} // namespace

WordField::WordField(int number, Rect frame, const std::string& word)
    : Card(frame, theme::plain), number(number),
      tf(add<TextInput>(Rect{numberWidth, 0, frame.width - numberWidth - markWidth - 2, frame.height},
                        theme::title, "a-zA-Z")),
      mcTick(add<Icon>(markCentre(frame), "check", theme::teal, 22)),
      warning(add<Icon>(markCentre(frame), "alert", theme::alarm, 22)) {
    name = 'f' + std::to_string(number);
    mcTick.name = "mcTick";
    add<TextField>(Rect{2, 0, numberWidth - 4, frame.height}, std::to_string(number),
                   theme::caption.in(theme::slate).centred());
    tf.setText(word);
    setFace(Face::Normal);
}

bool WordField::counts() const {
    return word().size() >= OwnWords::shortest;
}

void WordField::setFace(Face face) {
    face_ = face;
    const bool duplicate = face == Face::Duplicate;
    setLook(theme::Look{duplicate ? theme::peach : white}.rounded(12));
    setBorder(duplicate ? theme::coral : face == Face::Selected ? theme::teal : transparent);
    warning.setVisible(duplicate);
    checkCorrectLength();
}

void WordField::checkCorrectLength() {
    mcTick.setVisible(counts() && face_ != Face::Duplicate);
}

} // namespace quill
