#pragma once

#include "ui/Button.h"

namespace quill {

/// One of a row of buttons of which one is chosen. The chosen one is filled and ticked.
class Tab : public Button {
public:
    Tab(std::string name, Rect frame, std::string text, Action onPress)
        : Button(std::move(name), frame, theme::plain, {}, std::move(onPress)), text(std::move(text)) {
        setChosen(false);
    }

    void setChosen(bool on) {

        setLook(on ? theme::chosen : theme::plain);
        setCaption({on ? "check" : "", text, Font::Bold, 15});
    }

private:
    std::string text;
};

} // namespace quill
