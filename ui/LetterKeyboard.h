#pragma once

#include "platform/Node.h"

namespace quill {

/// Three rows of letter keys, `btn2` to `btn27`, and the erase key `btnBack`.
class LetterKeyboard : public Node {
public:
    using LetterAction = std::function<void(std::string_view letter)>;

    LetterKeyboard(double y, LetterAction writeChar, Action erase);

    /// Fills the corner left of the last row with `btn1`, a key that has no letter and no face.
    void addBlankKey();

private:
    void addKey(int number, Rect frame, std::string_view letter);

    LetterAction writeChar;
};

} // namespace quill
