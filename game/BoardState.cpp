/*
 * Puts together the view of one round and settles its score. Building it places the letters at
 * once and starts the countdown. The board calls endGame when its last word is found, and that
 * stops the countdown, leaves the points in game.limit, stores them and starts the celebration.
 */
#include "game/BoardState.h"

#include "app/AppShell.h"
#include "game/Appearance.h"
#include "game/Board.h"
#include "game/CountDown.h"
#include "game/DoneClip.h"
#include "game/GameScreen.h"
#include "ui/Button.h"

namespace quill {
namespace {

constexpr Rect quitArea{10, 12, 48, 46};
constexpr Rect selectionArea{70, 15, 210, 40};
constexpr Rect countDownArea{292, 12, 90, 46};

Placement makeBoard(const GameScreen& game) {
    Random& random = game.root.platform.random;
    // The level alone does not choose the words. Language boards have levels from languageLevels
    // upwards, so anything below that brings its own words in words42.
    if (game.numbering)
        return startWordSearch(generateNumbers(random), Filler::Digits, random);
    if (game.level < languageLevels)
        return startWordSearch(splitWords(game.words42), Filler::Latin, random);
    const LanguageIndex language = game.root.myLang.currentLang();
    const Filler filler = language == russian ? Filler::Cyrillic : Filler::Latin;
    return startWordSearch(initWords(wordListOf(language), random), filler, random);
}

} // namespace

BoardState::BoardState(GameScreen& game) : game(game) {
    AppShell& root = game.root;
    const bool forPoints = root.sopic.autoSubmit() != AutoSubmit::Off;
    auto& appearance = add<Appearance>(game);
    add<Button>("btnQuit", quitArea, theme::plain, Caption{"close"}, [&game] { game.exit(); });

    Rect pillArea = selectionArea;
    // Without points the pill also takes the countdown's place: 292 + 90 - 70 makes it 312 wide
    // instead of 210.
    if (!forPoints)
        pillArea.width = countDownArea.right() - pillArea.x;
    auto& pill = add<Box>(pillArea, white.withAlpha(0.72), pillArea.height / 2);
    auto& tf_res =
        pill.add<TextField>(pill.bounds(), "", TextStyle{Font::Bold, 20, theme::ink, Align::Centre, 2});
    tf_res.name = "tf_res";
    tf_res.setPadding(14);

    auto& gameSprite =
        add<Board>(root.platform.runtime.stage, root.sopic, makeBoard(game), tf_res, [this] { endGame(); });
    appearance.attach(gameSprite);
    countDown = &add<CountDown>(root.loop(), countDownArea);
    countDown->setVisible(forPoints);
    mcDone = &add<DoneClip>(game);
}

void BoardState::endGame() {
    SettingsStore& sopic = game.root.sopic;
    // The limit has to be final before play(), because the celebration's greeting prints it.
    game.limit = countDown->stop();
    if (sopic.autoSubmit() == AutoSubmit::Off)
        game.limit = 1; // Enough to mark the puzzle as played.
    // Boards of numbers keep a running total instead of a best per level, and add to it only when
    // scores are submitted automatically.
    if (!game.numbering)
        game.sopic_words.saveGame(game.level, game.limit);
    else if (sopic.autoSubmit() == AutoSubmit::On)
        sopic.addToNumbers(game.limit);
    mcDone->play();
}

} // namespace quill
