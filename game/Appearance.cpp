/*
 * Stacks the picture, the white backing and the grid lines behind the letters, and changes them
 * through five buttons. A press stores the new setting first; then this class or the board reads
 * it back and redraws. Only the picture's number is also held here, in `chosenBc`. The buttons
 * come later, through attach(), because three of them need a finished board.
 */
#include "game/Appearance.h"

#include "app/AppShell.h"
#include "game/Board.h"
#include "game/BoardLayout.h"
#include "game/GameScreen.h"
#include "ui/Button.h"

namespace quill {
namespace {

constexpr Color lineColor{0xE3E5EA};
constexpr Rect firstButton{22, 642, 60, 46};
constexpr double buttonStep = 72;

/// 1, 2, 3, and round again.
template <class Setting>
Setting following(Setting value) {
    // Fits only enums whose values are exactly 1 to 3: Large is 3, and 3 % 3 + 1 = 1 is Small.
    return Setting(static_cast<int>(value) % 3 + 1);
}

} // namespace

Appearance::Appearance(GameScreen& game)
    : game(game), sopic(game.root.sopic), chosenBc(game.sopic_words.chosenBc()),
      bc(add<Background>(chosenBc)), bcWhite(add<Card>(gridArea.inset(-2), theme::plain.rounded(12))),
      mrizka(add<Node>()) {
    bcWhite.name = "bcWhite";
    mrizka.name = "mrizka";
    // Starting at 1 draws lines between cells only, none along the outer edge. The half unit
    // centres each line on the border of two cells.
    for (int column = 1; column < puzzleSize; ++column)
        mrizka.add<Box>(Rect{cellArea({column, 0}).x - 0.5, gridArea.y, 1, gridArea.height}, lineColor);
    for (int row = 1; row < puzzleSizeY; ++row)
        mrizka.add<Box>(Rect{gridArea.x, cellArea({0, row}).y - 0.5, gridArea.width, 1}, lineColor);
    showGridStyle();
}

void Appearance::attach(Board& board) {
    // The buttons land at x = 22, 94, 166, 238 and 310, in the order of the calls below.
    Rect place = firstButton;
    const auto addButton = [&](const char* button, Caption caption, Action action) {
        add<Button>(button, place, theme::plain, std::move(caption), std::move(action));
        place.x += buttonStep;
    };
    addButton("btnBc", {"picture"}, [this] { changeBc(); });
    addButton("btnMrizka", {"grid"}, [this] { setMrizka(); });
    // The actions keep a reference to the board, which must exist for as long as these buttons can
    // be pressed.
    addButton("btnDown", {.text = "A−", .size = 15}, [this, &board] { decreaseSize(board); });
    addButton("btnUp", {.text = "A+", .size = 20}, [this, &board] { increaseSize(board); });
    addButton("btnColor", {"drop"}, [this, &board] { changeColor(board); });
}

void Appearance::changeBc() {
    // Faces count from 1: 14 leads to 15, and 16 back to 1.
    chosenBc = chosenBc % Background::faceCount + 1;
    bc.setFace(chosenBc);
    game.sopic_words.setChosenBc(chosenBc);
}

void Appearance::setMrizka() {
    sopic.setMrizka(following(sopic.mrizka()));
    showGridStyle();
}

// Lined shows backing and lines, Backed the backing alone, Bare neither.
void Appearance::showGridStyle() {
    bcWhite.setVisible(sopic.mrizka() != GridStyle::Bare);
    mrizka.setVisible(sopic.mrizka() == GridStyle::Lined);
}

void Appearance::increaseSize(Board& board) {
    // Goes round from Large to Small, whereas decreaseSize() stops at Small.
    sopic.setCurrentSize(following(sopic.currentSize()));
    board.changeSize();
}

void Appearance::decreaseSize(Board& board) {
    sopic.setCurrentSize(sopic.currentSize() == LetterSize::Large ? LetterSize::Medium : LetterSize::Small);
    board.changeSize();
}

void Appearance::changeColor(Board& board) {
    // The product is stored with its fraction, which customColor() drops on reading. It must be
    // stored before recolor(), which takes the colour from the settings.
    sopic.setCustomColor(game.root.platform.random.uniform() * white.rgb);
    board.recolor();
}

} // namespace quill
