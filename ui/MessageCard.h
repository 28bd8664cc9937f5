#pragma once

#include "ui/Button.h"

namespace quill {

/// A card that tells the player something: a medal, a title, a few lines, and rows of buttons.
class MessageCard : public Card {
public:
    struct Content {
        std::string icon;
        std::string title;
        std::string text;
    };

    /// The card is centred on the stage, with room for `rows` buttons one above the other.
    MessageCard(const Content& content, int textLines, int rows);

    /// Adds the next row. The first is the main action.
    Button& addButton(std::string name, Caption caption, Action onPress = nullptr);

private:
    double nextRowY;
    bool hasButton = false;
};

} // namespace quill
