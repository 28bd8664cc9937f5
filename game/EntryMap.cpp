/*
 * Lays out one puzzle's row: a coloured card, a mark for played puzzles, two lines of text and two
 * buttons. The trophy opens the results, and the play button hands the row itself to the game
 * screen, which copies its id and words. Building a row does not start its marquee; the list does
 * that through startTimer and cancels it before removing the row.
 */
#include "game/EntryMap.h"

#include "app/AppShell.h"
#include "game/GameScreen.h"
#include "game/Marquee.h"
#include "platform/Drawables.h"
#include "ui/Button.h"

namespace quill {
namespace {

constexpr std::array backgrounds{theme::peach, theme::mint, theme::butter, theme::lilac};
constexpr Millis marqueeTick{500};

constexpr Rect cardArea{10, 0, 372, 48};
constexpr Rect markArea = Rect::around({34, 24}, 26, 26);
constexpr Rect titleArea{56, 6, 226, 20};
constexpr Rect secondLineArea{56, 26, 226, 18};
constexpr Rect resultsArea{284, 0, 44, 48};
constexpr Rect playArea{328, 0, 54, 48};

} // namespace

EntryMap::EntryMap(GameScreen& game, double y, const Content& content)
    : Node({0, y, stageArea.width, height}), id(content.id), mapCode(content.mapCode), game(game),
      word(content.title) {
    name = "row" + std::to_string(id);
    // The index wraps around the four colours: 5 % 4 = 1 gives mint.
    add<Card>(cardArea, theme::Look{backgrounds.at(content.index % backgrounds.size())}).name = "bcc";
    tf_category = &add<TextField>(titleArea, word, TextStyle{Font::Bold, 15, theme::ink});
    add<TextField>(secondLineArea, content.secondLine, TextStyle{Font::Condensed, 13, theme::slate}).name =
        "tf_date";
    addPlayedMark(content.played);
    addButtons();
}

void EntryMap::addPlayedMark(bool played) {
    auto& mark = add<Card>(markArea, theme::Look{played ? theme::teal : white, transparent});
    if (played)
        mark.add<Icon>(mark.bounds().centre(), "check", white, 18).name = "done";
    else
        mark.setBorder(theme::ink.withAlpha(0.22));
}

void EntryMap::addButtons() {
    add<Button>("btnRes", resultsArea, theme::bare(theme::slate), Caption{"trophy"},
                [this, num = puzzleMode(id)] {
                    game.root.puzzleTitle = word;
                    game.root.showRes(num);
                });
    auto& btn = add<Button>("btn", playArea, theme::bare(white), Caption{}, [this] {
        // The title is stored first because setWords switches to the board, which removes this
        // row. Nothing may touch the row after that call.
        game.root.puzzleTitle = word;
        game.setWords(*this);
    });
    // The drawn tile is 42 by 38, smaller than the 54 by 48 that the button takes up.
    btn.add<Box>(Rect::around(btn.bounds().centre(), 42, 38), theme::ink, 11);
    btn.add<Icon>(btn.bounds().centre(), "play", white, 22);
}

void EntryMap::startTimer() {
    Marquee marquee(word);
    // Short titles get no timer. For long ones the lambda owns its copy of the marquee and is
    // mutable, so the position carries over from tick to tick.
    if (marquee.isNeeded())
        tm = game.root.loop().every(marqueeTick,
                                    [this, marquee]() mutable { tf_category->setText(marquee.spell()); });
}

} // namespace quill
