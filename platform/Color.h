/*
 * Holds a colour as RGB with a separate opacity; withAlpha() replaces the opacity and does not
 * multiply it.
 */
#pragma once

#include <cstdint>

namespace quill {

struct Color {
    std::uint32_t rgb = 0; ///< 0xRRGGBB
    double alpha = 1;

    constexpr Color withAlpha(double opacity) const { return {rgb, opacity}; }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color transparent{0, 0};
inline constexpr Color black{0x000000};
inline constexpr Color white{0xFFFFFF};

} // namespace quill
