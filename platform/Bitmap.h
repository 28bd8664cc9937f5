#pragma once

#include <cstdint>
#include <vector>

namespace quill {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; ///< Premultiplied 0xAARRGGBB, row by row.
};

} // namespace quill
