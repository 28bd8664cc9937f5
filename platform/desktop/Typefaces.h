#pragma once

#include "platform/TextStyle.h"
#include "platform/desktop/Owned.h"

#include <cairo.h>

#include <array>
#include <string_view>
#include <vector>

namespace quill {

/// The built-in fonts, each opened when it is first used.
class Typefaces {
public:
    struct GlyphRun {
        std::vector<cairo_glyph_t> glyphs; ///< Placed along a baseline from x = 0.
        double width = 0;
    };

    cairo_font_face_t* face(Font font);
    /// Unhinted, so that a text has the same proportions at every window size.
    GlyphRun shape(std::string_view text, const TextStyle& style);

private:
    std::array<Owned<cairo_font_face_t, cairo_font_face_destroy>, 5> faces;
};

} // namespace quill
