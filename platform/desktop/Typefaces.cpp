/*
 * Opens the embedded fonts with FreeType, lends them to Cairo and lays out text as positioned
 * glyphs. A font is opened on the first call of face that asks for it and then kept. Shaping goes
 * through face as well and gets back to the FreeType face through the user data attached by
 * openFont, so measuring and drawing share one font.
 */
#include "platform/desktop/Typefaces.h"

#include "platform/Utf8.h"
#include "platform/desktop/Assets.h"

#include <cairo-ft.h>
#include <freetype/ftadvanc.h>

#include <stdexcept>

namespace quill {
namespace {

/// In the order of Font.
constexpr std::array fontFiles{"RobotoTTF/Roboto-Regular", "RobotoTTF/Roboto-Medium", "RobotoTTF/Roboto-Bold",
                               "RobotoTTF/Roboto-Black", "RobotoCondensed-Regular"};

// Each font has a library of its own. Closing a library also closes the faces opened from it, so
// face needs no owner.
struct OpenFont {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face face = nullptr;
};

// Cairo tells user data apart by the address of the key; its content does not matter.
constexpr cairo_user_data_key_t openFontKey{};

cairo_font_face_t* openFont(std::string_view bytes) {
    auto font = std::make_unique<OpenFont>();
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    font->library.reset(library);
    // FreeType reads from these bytes as long as the face is open, so they must outlast it.
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                           static_cast<FT_Long>(bytes.size()), 0, &font->face) != 0)
        throw std::runtime_error("a built-in font cannot be read");

    // Cairo's caches may outlive us, so it is Cairo that closes the font.
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(font->face, FT_LOAD_NO_HINTING);
    cairo_font_face_set_user_data(face, &openFontKey, font.release(),
                                  [](void* open) { delete static_cast<OpenFont*>(open); });
    return face;
}

} // namespace

cairo_font_face_t* Typefaces::face(Font font) {
    const auto index = static_cast<std::size_t>(font);
    if (!faces[index])
        faces[index].reset(openFont(embeddedFont(fontFiles[index])));
    return faces[index].get();
}

Typefaces::GlyphRun Typefaces::shape(std::string_view text, const TextStyle& style) {
    FT_Face font =
        static_cast<OpenFont*>(cairo_font_face_get_user_data(face(style.font), &openFontKey))->face;
    GlyphRun run;
    for (const char32_t character : utf8::decode(text)) {
        // Tracking goes between characters only: three characters get two gaps.
        if (!run.glyphs.empty())
            run.width += style.tracking;
        // A character that the font lacks gives glyph 0, the font's own placeholder.
        const FT_UInt glyph = FT_Get_Char_Index(font, character);
        FT_Fixed advance = 0;
        // Unscaled, the advance is in font units: 1024 units of 2048 per em at size 18 add 9 to
        // the width.
        FT_Get_Advance(font, glyph, FT_LOAD_NO_SCALE, &advance);
        run.glyphs.push_back({glyph, run.width, 0});
        run.width += static_cast<double>(advance) * style.size / font->units_per_EM;
    }
    return run;
}

} // namespace quill
