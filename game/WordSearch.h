#pragma once

#include "game/Placement.h"

#include <optional>

namespace quill {

/// Whether two cells share a row, a column or a diagonal.
bool isValidRange(GridPoint start, GridPoint end);

/// The rules of finding words: which are left, and what the drag under way spells. Only letters
/// are compared, so a word counts wherever the grid happens to spell it.
class WordSearch {
public:
    explicit WordSearch(Placement placement)
        : letters(placement.letters), usedWords(std::move(placement.usedWords)) {}

    void press(GridPoint cell);
    void enter(GridPoint cell) { endPoint = cell; }
    /// Ends the drag, and returns the word that it found.
    std::optional<std::string> release();
    /// Ends the drag without checking it.
    void cancel() { dragMode = DragMode::None; }

    bool isDragging() const { return dragMode == DragMode::Drag; }
    /// Whether the drag has entered a cell, and the last one lies in line with the first.
    bool isInLine() const { return endPoint && isValidRange(startPoint, *endPoint); }
    GridPoint start() const { return startPoint; }
    GridPoint end() const { return endPoint.value_or(startPoint); }
    std::string getSelectedWord() const;
    bool spellsWordToFind(const std::string& selection) const { return match(selection) != usedWords.end(); }
    bool isSolved() const { return usedWords.empty(); }

private:
    enum class DragMode { None, Drag };

    std::vector<std::string>::const_iterator match(const std::string& selection) const;
    std::optional<std::string> checkWord(const std::string& selection);

    Grid<char32_t> letters;
    std::vector<std::string> usedWords; ///< Those still to find.
    DragMode dragMode = DragMode::None;
    GridPoint startPoint;
    std::optional<GridPoint> endPoint;
};

} // namespace quill
