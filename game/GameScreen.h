#pragma once

#include "game/ProgressStore.h"
#include "platform/Node.h"

namespace quill {

class AppShell;
class EntryMap;
class ListState;

/// Where the game is played: the lists, a board, and an own puzzle's result. It remembers what the
/// board is made from, and leaves everything else to the state it shows.
class GameScreen : public Node {
public:
    /// Exit and Restart show nothing, and move on at once.
    enum class State { List = 1, Board, Exit, Restart, Submit };

    static constexpr Points notPlayed = -1;

    explicit GameScreen(AppShell& root);

    void enter(State next);
    void goMain();
    /// The back key. It does nothing on a board or its result.
    void goBack();

    // The puzzle sources. Each starts a board.
    void setWords(const EntryMap& row);
    void setWordsLang();
    void playNumbers();
    void startFromEditor();
    void playAgain() { startFromEditor(); }

    // The ways on from a board.
    void exit() { enter(State::Exit); }
    void finalEnd() { enter(State::Submit); }
    void finalRestart() { enter(State::Restart); }
    void finalExit() { enter(State::Exit); }
    void exitMenu() { enter(State::List); }

    /// The best points of a board, or `notPlayed`.
    Points checkMap(LevelCode code) const;

    AppShell& root;
    ProgressStore sopic_words; ///< The player's progress.

    LevelCode level = customLevel;
    std::string words42;     ///< The words of a daily, archive or own board, separated by commas.
    std::string customWords; ///< The editor's words, likewise.
    bool numbering = false;  ///< The board hides numbers.
    bool custom = false;     ///< The board hides the player's own words.
    Points limit = 0;        ///< The points of the board last finished.

private:
    void cleanUp();
    void setUpList();

    State state = State::List;
    ListState* list = nullptr;
};

} // namespace quill
