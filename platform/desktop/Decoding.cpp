/*
 * Turns encoded pictures into bitmaps of premultiplied 32-bit ARGB. Built-in SVG is rendered
 * straight away, while other bytes must first pass the checks for PNG or JPEG. Both paths end in
 * one conversion, which also turns a failed decode into an empty result.
 */
#include "platform/desktop/Decoding.h"

#include "platform/desktop/Owned.h"
#include "platform/desktop/PictureLimits.h"

#include <SDL_image.h>

namespace quill {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Reader = Owned<SDL_RWops, SDL_RWclose>;

// The reader points into `bytes` without copying them, so they must outlive it.
Reader readerOf(std::string_view bytes) {
    return Reader(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

std::optional<Bitmap> toBitmap(Surface decoded) {
    if (decoded)
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!decoded)
        return std::nullopt;
    Bitmap bitmap{decoded->w, decoded->h, {}};
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    SDL_PremultiplyAlpha(bitmap.width, bitmap.height, SDL_PIXELFORMAT_ARGB8888, decoded->pixels,
                         decoded->pitch, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4);
    return bitmap;
}

} // namespace

std::optional<Bitmap> rasteriseSvg(std::string_view svg, int width) {
    if (svg.empty() || width <= 0)
        return std::nullopt;
    // A height of 0 lets SDL_image work it out from the width and the drawing's proportions.
    return toBitmap(Surface(IMG_LoadSizedSVG_RW(readerOf(svg).get(), width, 0)));
}

std::optional<Bitmap> decodePicture(std::string_view bytes) {
    if (const auto png = modestPng(bytes))
        return toBitmap(Surface(IMG_LoadPNG_RW(readerOf(*png).get())));
    if (isModestJpeg(bytes))
        return toBitmap(Surface(IMG_LoadJPG_RW(readerOf(bytes).get())));
    return std::nullopt;
}

} // namespace quill
