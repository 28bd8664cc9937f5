/*
 * Describes one key press and tells typing keys from Back, Menu and Search.
 */
#pragma once

namespace quill {

enum class Key { Back, Menu, Search, Backspace, Character };

struct KeyPress {
    Key key;
    char32_t character = 0; ///< Set for Key::Character.

    bool isTyping() const { return key == Key::Backspace || key == Key::Character; }
};

} // namespace quill
