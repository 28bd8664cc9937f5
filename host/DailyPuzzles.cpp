#include "host/DailyPuzzles.h"

#include "data/ArchiveTable.h"

#include <algorithm>

namespace quill::host {
namespace {

/// The day after the archive's newest puzzle.
constexpr Day firstDay = std::chrono::year(2023) / 10 / 6;
constexpr std::int64_t pageSize = 9;

/// A day's puzzle depends on nothing but the day. The stride shares no factor with the table's
/// size, so every puzzle comes up once before any comes up again.
const PuzzleRecord& puzzleOf(std::int64_t dayNumber) {
    constexpr std::size_t stride = 789;
    const ArchiveTable& table = archiveTable();
    return table[static_cast<std::size_t>(dayNumber + 1) * stride % table.size()];
}

} // namespace

FormFields dailyPage(Day today, std::int64_t offset) {
    const std::int64_t total = std::max<std::int64_t>(0, (today - firstDay).count() + 1);
    const std::int64_t rows = std::clamp<std::int64_t>(total - offset, 0, pageSize);
    FormFields fields{{"cant", std::to_string(rows)}, {"total", std::to_string(total)}};
    for (std::int64_t row = 0; row < rows; ++row) {
        const std::int64_t dayNumber = total - 1 - offset - row;
        const PuzzleRecord& puzzle = puzzleOf(dayNumber);
        const std::string n = std::to_string(row);
        fields.emplace_back("id" + n, puzzle.id);
        fields.emplace_back("category" + n, puzzle.title);
        fields.emplace_back("datum" + n, dateText(firstDay + std::chrono::days(dayNumber)));
        fields.emplace_back("mapcode" + n, puzzle.words);
    }
    return fields;
}

} // namespace quill::host
