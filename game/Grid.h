#pragma once

#include <array>

namespace quill {

inline constexpr int puzzleSize = 9;   ///< Columns.
inline constexpr int puzzleSizeY = 11; ///< Rows.

struct GridPoint {
    int column = 0;
    int row = 0;

    constexpr bool isOnGrid() const {
        return column >= 0 && column < puzzleSize && row >= 0 && row < puzzleSizeY;
    }
    /// The point `count` steps away.
    constexpr GridPoint along(GridPoint step, int count) const {
        return {column + step.column * count, row + step.row * count};
    }
    friend constexpr bool operator==(GridPoint, GridPoint) = default;
};

/// A value for every cell. It iterates column by column.
template <class T>
class Grid {
public:
    T& operator[](GridPoint at) { return cells[at.column * puzzleSizeY + at.row]; }
    const T& operator[](GridPoint at) const { return cells[at.column * puzzleSizeY + at.row]; }
    auto begin() { return cells.begin(); }
    auto end() { return cells.end(); }

private:
    std::array<T, std::size_t{puzzleSize} * puzzleSizeY> cells{};
};

} // namespace quill
