#pragma once

#include "ui/Card.h"

namespace quill {

/// What a button shows: an icon, a text, or both side by side.
struct Caption {
    std::string icon{};
    std::string text{};
    Font font = Font::Bold;
    double size = 17;
    bool stacked = false; ///< Puts the icon above the text.

    static Caption below(std::string icon, std::string text) {
        return {std::move(icon), std::move(text), Font::Medium, 12, true};
    }
};

/// A card that takes a press as a whole, and acts when the finger goes down.
class Button : public Card {
public:
    Button(std::string name, Rect frame, const theme::Look& look, Caption caption, Action onPress);

    void setCaption(Caption other);

private:
    void paint(Canvas& canvas) const override;

    Caption caption;
};

} // namespace quill
