#pragma once

#include "ui/Button.h"

namespace quill {

/// A wide button with a badge, a title and a line that says what it does.
class Choice : public Button {
public:
    struct Content {
        std::string icon;
        Color color;
        std::string title;
        std::string line;
    };

    /// `roomAtEnd` stays free of text, for whatever is added there.
    Choice(std::string name, Rect frame, const Content& content, Action onPress, double roomAtEnd = 12);
};

} // namespace quill
