/*
 * Switches between the list, the board and the results, keeping one of them as child at a time.
 * The level, words and flags set before a board is entered decide what it shows and where its
 * result goes. Exit and Restart are only steps on the way: they clear the screen and lead straight
 * on.
 */
#include "game/GameScreen.h"

#include "app/AppShell.h"
#include "game/BoardState.h"
#include "game/CustomResult.h"
#include "game/EntryMap.h"
#include "game/ListState.h"

namespace quill {

GameScreen::GameScreen(AppShell& root) : root(root), sopic_words(root.stores()) {
    setUpList();
}

void GameScreen::enter(State next) {
    // Entering the current state does nothing, which is why a new round goes from Board through
    // Restart to Board.
    if (next == state)
        return;
    // Set before the switch, because some cases call enter() again and the innermost call must
    // have the last word.
    state = next;
    cleanUp();
    switch (next) {
    case State::List:
        setUpList();
        break;
    case State::Board:
        add<BoardState>(*this);
        break;
    case State::Exit:
        // These two modes have no list to return to: it would start the next board.
        if (root.firstTyp == StartMode::Language || root.firstTyp == StartMode::Numbers)
            goMain();
        else
            enter(State::List);
        break;
    case State::Restart:
        enter(State::Board);
        break;
    case State::Submit:
        if (custom)
            add<CustomResult>(*this);
        else
            root.submitQuillMaze(limit, level);
        break;
    }
}

/// Drops the state being left, with its children, timers and requests.
void GameScreen::cleanUp() {
    // Cleared with the children, since goBack tests this pointer before using it.
    list = nullptr;
    removeChildren();
}

void GameScreen::setUpList() {
    // Wipes what the last game left, so each way of starting a board must set its own values after
    // this.
    level = customLevel;
    words42.clear();
    customWords.clear();
    numbering = custom = false;
    list = &add<ListState>(*this);
    if (root.firstTyp == StartMode::Language)
        setWordsLang();
    else if (root.firstTyp == StartMode::Numbers)
        playNumbers();
}

void GameScreen::goMain() {
    root.enter(AppShell::State::First);
}

void GameScreen::goBack() {
    if (list)
        list->goBack();
}

void GameScreen::setWords(const EntryMap& row) {
    // Both values are copied before enter(), which destroys the row they come from.
    words42 = row.mapCode;
    level = row.id;
    enter(State::Board);
}

void GameScreen::setWordsLang() {
    level = languageLevels + root.myLang.currentLang();
    enter(State::Board);
}

void GameScreen::playNumbers() {
    level = numbersLevel;
    numbering = true;
    enter(State::Board);
}

void GameScreen::startFromEditor() {
    custom = true;
    // The level is still the customLevel that setUpList gave it.
    words42 = customWords;
    enter(State::Board);
}

Points GameScreen::checkMap(LevelCode code) const {
    const Points best = sopic_words.best(code);
    // A stored best of 0 stands for no game, which is why a round without points saves 1.
    return best != 0 ? best : notPlayed;
}

} // namespace quill
