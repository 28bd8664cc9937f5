#include "platform/desktop/Decoding.h"

#include "platform/desktop/Owned.h"

#include <SDL_image.h>

namespace quill {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Reader = Owned<SDL_RWops, SDL_RWclose>;

constexpr std::uint32_t longestSide = 1024;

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

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(at, size))
        number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

// The size is read from the header first: a small file can unpack to gigabytes.

bool isSmallPng(std::string_view bytes) {
    return bytes.size() >= 24 && bytes.starts_with("\x89PNG\r\n\x1A\n") && bytes.substr(12, 4) == "IHDR" &&
           bigEndian(bytes, 16, 4) <= longestSide && bigEndian(bytes, 20, 4) <= longestSide;
}

bool isSmallJpeg(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8"))
        return false;
    for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = bigEndian(bytes, at, 2);
        if (marker >= 0xFFC0 && marker <= 0xFFC2) // The start of a frame.
            return bigEndian(bytes, at + 5, 2) <= longestSide && bigEndian(bytes, at + 7, 2) <= longestSide;
        const bool isTableOrNote = marker == 0xFFC4 || marker == 0xFFDB || marker == 0xFFDD ||
                                   (marker >= 0xFFE0 && marker <= 0xFFFE);
        if (!isTableOrNote)
            return false;
    }
    return false;
}

} // namespace

std::optional<Bitmap> rasteriseSvg(std::string_view svg, int width) {
    if (svg.empty() || width <= 0)
        return std::nullopt;
    return toBitmap(Surface(IMG_LoadSizedSVG_RW(readerOf(svg).get(), width, 0)));
}

std::optional<Bitmap> decodePicture(std::string_view bytes) {
    if (isSmallPng(bytes))
        return toBitmap(Surface(IMG_LoadPNG_RW(readerOf(bytes).get())));
    if (isSmallJpeg(bytes))
        return toBitmap(Surface(IMG_LoadJPG_RW(readerOf(bytes).get())));
    return std::nullopt;
}

} // namespace quill
