#pragma once

#include "platform/TextField.h"

namespace quill {

/// A text field that the player edits at its end.
class TextInput : public TextField {
public:
    /// `restriction` lists the ranges of characters that may be typed, such as "a-zA-Z".
    TextInput(Rect frame, const TextStyle& style, std::string restriction);

    /// Whether the key types a character that the field allows.
    bool accepts(const KeyPress& press) const;
    void append(std::string_view more) { setText(text() + std::string(more)); }
    void eraseLast();
    void cutTo(std::size_t characters);
    /// A transparent caret is none.
    void setCaret(Color color) { update(caret, color); }

private:
    void paint(Canvas& canvas) const override;

    std::string restriction;
    Color caret = transparent;
};

} // namespace quill
