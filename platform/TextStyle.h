#pragma once

#include "platform/Color.h"

namespace quill {

enum class Font { Regular, Medium, Bold, Black, Condensed };
enum class Align { Left, Centre, Right };

struct TextStyle {
    Font font = Font::Regular;
    double size = 14;
    Color color = black;
    Align align = Align::Left;
    double tracking = 0; ///< Extra room between letters.

    constexpr TextStyle in(Color other) const { return {font, size, other, align, tracking}; }
    constexpr TextStyle centred() const { return {font, size, color, Align::Centre, tracking}; }

    /// The height of a capital letter, by which text is centred.
    constexpr double capHeight() const { return size * 0.711; }
};

} // namespace quill
