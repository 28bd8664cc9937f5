/*
 * Turns a drag across the letters into found words. Cells report presses and entries, `search`
 * holds the state of the drag, and overLetter() shows the selection as outline, text and hint. A
 * release anywhere on the stage ends the drag in mouseRelease(), which passes a found word to
 * foundWord(); the last word calls endGame. A lost pointer drops the drag without a result.
 */
#include "game/Board.h"

#include "game/HiddenWords.h"
#include "game/LetterCell.h"
#include "platform/Drawables.h"

namespace quill {
namespace {

constexpr std::array<std::uint32_t, 7> colors{0xFF6600, 0x0099FF, 0x99CC00, 0xFF66FF,
                                              0x999999, 0xFFCC00, 0x00CC66};
constexpr double outlineSize = 30;
constexpr double outlineAlpha = 0.6;

} // namespace

// The two outline layers are added before the letters, so that the letters are drawn over them.
Board::Board(Stage& stage, const SettingsStore& sopic, const Placement& placement, TextField& tf_res,
             Action endGame)
    : sopic(sopic), tf_res(tf_res), endGame(std::move(endGame)), search(placement),
      oldOutlineSprite(add<Node>()), outlineSprite(add<Node>()), letterSprites(add<Node>()),
      words(add<HiddenWords>(placement.usedWords)),
      onAnyRelease(stage.released.listen([this] { mouseRelease(); })),
      onPointerLost(stage.pointerLost.listen([this] { dropSelection(); })) {
    for (int column = 0; column < puzzleSize; ++column) {
        for (int row = 0; row < puzzleSizeY; ++row) {
            const GridPoint point{column, row};
            auto& cell = letterSprites.add<LetterCell>(point, placement.letters[point]);
            cell.onPress = [this, point] { clickLetter(point); };
            cell.onEnter = [this, point] { overLetter(point); };
            grid[point] = &cell;
        }
    }
    // Both calls go through every pointer in `grid`, so they must wait until the loops have filled
    // it.
    recolor();
    changeSize();
}

void Board::changeSize() {
    const LetterSize size = sopic.currentSize();
    for (LetterCell* cell : grid)
        cell->setSize(size);
}

void Board::recolor() {
    const Color color = sopic.customColor();
    for (LetterCell* cell : grid)
        cell->setColor(color);
}

void Board::overLetter(GridPoint cell) {
    if (!search.isDragging())
        return;
    search.enter(cell);
    // Removed before the line test, so that the outline vanishes when the drag leaves a straight
    // line. Text and hint stay as they were for the last straight selection.
    outlineSprite.removeChildren();
    if (!search.isInLine())
        return;

    const std::string selection = search.getSelectedWord();
    tf_res.setText(selection);
    drawOutline(outlineSprite);
    // Clears the hint of an earlier selection, which may no longer fit.
    words.hideHint();
    if (!search.spellsWordToFind(selection))
        return;
    words.hint(selection);
    // Auto-select takes the same path as lifting the finger, so a word is counted in one place
    // only.
    if (sopic.autoselect() == AutoSelect::On)
        mouseRelease();
}

void Board::mouseRelease() {
    // The stage reports every release, including those that did not begin on a letter.
    if (!search.isDragging())
        return;
    clearSelection();
    if (const auto word = search.release())
        foundWord(*word);
}

void Board::dropSelection() {
    if (!search.isDragging())
        return;
    // Cancelled and not released, so that even a fully spelled word does not count.
    search.cancel();
    clearSelection();
    words.hideHint();
}

void Board::clearSelection() {
    outlineSprite.removeChildren();
    tf_res.setText("");
}

void Board::drawOutline(Node& layer) const {
    layer.add<Line>(cellArea(search.start()).centre(), cellArea(search.end()).centre(),
                    Color{colors.at(currColor), outlineAlpha}, outlineSize);
}

void Board::foundWord(const std::string& word) {
    // The search has already been released here, yet drawOutline() still needs its start and end.
    // The lasting outline must also be drawn before the colour moves on.
    drawOutline(oldOutlineSprite);
    // With seven colours, index 6 is followed by 0, so the eighth word has the colour of the
    // first.
    currColor = (currColor + 1) % colors.size();
    words.strike(word);
    // Ending the game comes last, when the word is already outlined and struck.
    if (search.isSolved())
        endGame();
}

} // namespace quill
