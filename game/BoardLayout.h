#pragma once

#include "game/Grid.h"
#include "platform/Geometry.h"

namespace quill {

inline constexpr double spacing = 42;  ///< From one cell to the next.
inline constexpr Point offset{7, 166}; ///< The corner of the first cell.
inline constexpr Rect gridArea{offset.x, offset.y, spacing* puzzleSize, spacing* puzzleSizeY};

constexpr Rect cellArea(GridPoint cell) {
    return {offset.x + spacing * cell.column, offset.y + spacing * cell.row, spacing, spacing};
}

} // namespace quill
