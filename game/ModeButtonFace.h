#pragma once

#include "app/Codes.h"
#include "ui/Button.h"

namespace quill {

/// The button that starts another board, showing which kind this visit plays.
class ModeButtonFace : public Button {
public:
    ModeButtonFace(std::string name, Rect frame, StartMode firstTyp, Action onPress)
        : Button(std::move(name), frame, theme::action,
                 firstTyp == StartMode::Language ? Caption{"dice", "Next words"}
                                                 : Caption{"hash", "Next numbers"},
                 std::move(onPress)) {}
};

} // namespace quill
