#pragma once

#include <string_view>
#include <vector>

namespace quill {

struct PuzzleRecord {
    std::string_view id;
    std::string_view words; ///< Separated by commas.
    std::string_view title;
    std::string_view date; ///< YYYY-MM-DD
};

using ArchiveTable = std::vector<PuzzleRecord>;

/// The built-in puzzles, newest first. The table is read when it is first asked for.
const ArchiveTable& archiveTable();

} // namespace quill
