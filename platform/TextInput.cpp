/*
 * Edits a line at its end, by whole characters, and draws a caret after it. Appending does not
 * check the allowed ranges, so the caller asks accepts first.
 */
#include "platform/TextInput.h"

#include "platform/Utf8.h"

namespace quill {

TextInput::TextInput(Rect frame, const TextStyle& style, std::string restriction)
    : TextField(frame, "", style), restriction(std::move(restriction)) {
    keepEndInView();
}

bool TextInput::accepts(const KeyPress& press) const {
    const std::u32string ranges = utf8::decode(restriction);
    // Each range takes three characters, and the middle one is skipped unread: "a-zA-Z" is read at
    // 0 and 3.
    for (std::size_t i = 0; i + 2 < ranges.size(); i += 3)
        if (press.character >= ranges[i] && press.character <= ranges[i + 2])
            return true;
    return false;
}

void TextInput::eraseLast() {
    // For an empty text, the length less one would wrap round to a huge number.
    if (!text().empty())
        cutTo(utf8::length(text()) - 1);
}

void TextInput::cutTo(std::size_t characters) {
    setText(utf8::slice(text(), 0, characters));
}

void TextInput::paint(Canvas& canvas) const {
    TextField::paint(canvas);
    // The caret does not blink, so that a waiting screen needs no frames.
    const Rect ink = inkBounds(canvas);
    canvas.fill({ink.right() + 3, ink.y - 5, 2, ink.height + 10}, caret, 0);
}

} // namespace quill
