/*
 * Turns a drag over the grid into a found word. press sets the start, release ends the drag and
 * reads the letters along the line, and a match is taken off usedWords, so each entry can be found
 * once.
 */
#include "game/WordSearch.h"

#include "platform/Utf8.h"

#include <algorithm>

namespace quill {

// From column 2, row 3 to column 5, row 6 is 3 by 3 and valid; to column 5, row 5 is 3 by 2 and
// not.
bool isValidRange(GridPoint start, GridPoint end) {
    const int across = std::abs(end.column - start.column);
    const int down = std::abs(end.row - start.row);
    return across == 0 || down == 0 || across == down;
}

void WordSearch::press(GridPoint cell) {
    startPoint = cell;
    endPoint.reset(); // So a tap checks nothing.
    dragMode = DragMode::Drag;
}

std::optional<std::string> WordSearch::release() {
    const bool wasDragging = std::exchange(dragMode, DragMode::None) == DragMode::Drag;
    return wasDragging && isInLine() ? checkWord(getSelectedWord()) : std::nullopt;
}

std::string WordSearch::getSelectedWord() const {
    const int across = end().column - startPoint.column;
    const int down = end().row - startPoint.row;
    const GridPoint step{std::clamp(across, -1, 1), std::clamp(down, -1, 1)};
    std::string word;
    // Both ends are included, so a distance of 3 reads four letters. The ends must be in line, or
    // the steps would miss the end.
    for (int k = 0; k <= std::max(std::abs(across), std::abs(down)); ++k)
        word += utf8::encode(letters[startPoint.along(step, k)]);
    return word;
}

std::vector<std::string>::const_iterator WordSearch::match(const std::string& selection) const {
    const std::array readings{selection, utf8::reversed(selection)};
    return std::ranges::find_first_of(usedWords, readings);
}

std::optional<std::string> WordSearch::checkWord(const std::string& selection) {
    const auto entry = match(selection);
    if (entry == usedWords.end())
        return std::nullopt;
    // Copied before the erase, which ends the entry. The caller gets the list's spelling even when
    // the word was dragged backwards.
    std::string word = *entry;
    usedWords.erase(entry);
    return word;
}

} // namespace quill
