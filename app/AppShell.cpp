/*
 * Runs the game as a state machine: enter() empties the screen node and builds the children of the
 * next state, while the leaderboard and the panel of other games are added beside that node as
 * overlays. A finished board passes through submitQuillMaze() to the stored total and the state
 * Over, which either opens the submit form or offers an advert and moves on to the game screen.
 * Closing the leaderboard also leads to the state Menu.
 */
#include "app/AppShell.h"

#include "app/Cover.h"
#include "app/IntroClip.h"
#include "app/MainMenu.h"
#include "app/McMore.h"
#include "app/RateDialog.h"
#include "app/ResultsScreen.h"
#include "app/SettingsScreen.h"
#include "app/StoreLinks.h"
#include "game/GameScreen.h"
#include "leaderboard/Leaderboard.h"

namespace quill {
namespace {

constexpr int closingsBeforeRatingPrompt = 5;

} // namespace

// Members are built in the header's order, so platform is there before stores() and loop() read
// it. The advert key comes from this->build because the parameter has been moved from by then.
AppShell::AppShell(const Platform& platform, BuildSettings build)
    : Node(stageArea), platform(platform), build(std::move(build)), myLang(stores()), sopic(stores()),
      sound(platform), adverts(loop(), platform.adverts, this->build.advertKey), screen(add<Node>()),
      dialog(add<RateDialog>(*this)), kryt(add<Cover>()) {
    enter(State::Intro);
}

void AppShell::enter(State next) {
    if (next == state_)
        return;
    state_ = next;
    // The game screen is among the children removed next, so the pointer must not outlast them.
    game = nullptr;
    screen.removeChildren();
    // Has to precede the set-up below, which may open the dialog again.
    dialog.hide();
    switch (next) {
    case State::StartUp:
        break;
    case State::Intro:
        if (build.longIntro)
            screen.add<IntroClip>(*this);
        else
            screen.add<LoaderClip>(*this);
        break;
    case State::First:
        setUpFirst();
        break;
    case State::Settings:
        screen.add<SettingsScreen>(*this);
        break;
    case State::Menu:
        setUpMenu();
        break;
    case State::Over:
        setUpOver();
        break;
    }
    kryt.raise();
}

void AppShell::setUpFirst() {
    if (sopic.claimUpdateNotice())
        dialog.open(RateDialog::Face::Notice);
    screen.add<MainMenu>(*this);
    firstTyp = StartMode::Daily;
}

void AppShell::setUpMenu() {
    score = word_id_points = word_id = 0;
    // The test is for equality: the prompt can come while gc is 5, but not at 4 or 6. It can come
    // again at 5 if the player goes to the main menu and back before the next closing.
    if (gc == closingsBeforeRatingPrompt && !sopic.dontshow())
        dialog.open(RateDialog::Face::Prompt);
    game = &screen.add<GameScreen>(*this);
}

void AppShell::setUpOver() {
    if (sopic.autoSubmit() == AutoSubmit::On) {
        screen.add<ResultsScreen>(*this);
        submit(score);
    } else {
        adverts.tryAd();
        // Runs inside the enter() that set Over. As state_ is already Over, the early return does
        // not stop it.
        enter(State::Menu);
    }
}

void AppShell::setMode(StartMode num) {
    firstTyp = num;
    enter(num == StartMode::Settings ? State::Settings : State::Menu);
}

void AppShell::submitQuillMaze(Points points, LevelCode level) {
    // Puzzle id 1200 scores in mode 1. Level 50003 scores in the current language's mode, which is
    // 4 when that language is 3.
    gameMode = level > languageLevels ? languageMode(myLang.currentLang()) : puzzlesTotalMode;
    word_id = level;
    word_id_points = sopic.autoSubmit() == AutoSubmit::Off ? 0 : points;
    score = sopic.addToTotal(gameMode, word_id_points);
    enter(State::Over);
}

void AppShell::submit(Points total) {
    toSubmit = total;
    openLeaderboard();
    leader->showForm("OVERALL: " + std::to_string(total));
}

void AppShell::showRes(LeaderboardMode num) {
    gameMode = num;
    openLeaderboard();
    leader->showViews();
}

void AppShell::openLeaderboard() {
    leader = &add<Leaderboard>(*this);
    leader->setScale(Leaderboard::shownScale);
    leader->moveTo({Leaderboard::shownX, 0});
    kryt.raise();
}

void AppShell::closeLeaderboard() {
    discard(leader);
    ++gc;
    adverts.tryAd();
    enter(State::Menu);
}

void AppShell::showOur() {
    OurGames = &add<McMore>(*this);
    kryt.raise();
}

void AppShell::closeOur() {
    discard(OurGames);
}

void AppShell::rate() {
    // From now on setUpMenu() does not prompt, and a newly built RateButton stays hidden.
    sopic.setDontshow();
    platform.links.open(amazon == 0 ? marketLink(build.storeId) : amazonLink(build.amazonId));
}

bool AppShell::_onKeyDown(Key key) {
    if (key == Key::Back)
        goBack();
    return key == Key::Back || key == Key::Menu || key == Key::Search;
}

// Overlays come before states, so one press closes one layer. During the intro no branch applies,
// yet _onKeyDown() still reports the key as handled.
void AppShell::goBack() {
    if (leader)
        closeLeaderboard();
    else if (OurGames)
        closeOur();
    else if (dialog.visible())
        dialog.closeMe();
    else if (state_ == State::Settings)
        exitMe();
    else if (state_ == State::First)
        exitApp();
    else if (state_ == State::Menu)
        game->goBack();
}

void AppShell::exitApp() {
    platform.lifecycle.stopAllSounds();
    platform.lifecycle.exit();
}

} // namespace quill
