#pragma once

#include "platform/Bitmap.h"

#include <optional>
#include <string_view>

namespace quill {

/// Rasterises built-in art at a width in pixels, keeping its proportions.
std::optional<Bitmap> rasteriseSvg(std::string_view svg, int width);

/// Decodes bytes from the network: only PNG and JPEG, and only within the limits of PictureLimits.h.
std::optional<Bitmap> decodePicture(std::string_view bytes);

} // namespace quill
