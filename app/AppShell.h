#pragma once

#include "app/AdvertCadence.h"
#include "app/BuildSettings.h"
#include "app/LanguageStore.h"
#include "app/SettingsStore.h"
#include "app/SoundFocus.h"

namespace quill {

class GameScreen;
class Leaderboard;
class McMore;
class RateDialog;

/// The root of the game. It lives for the whole run, shows one screen at a time, holds the
/// overlays, and takes a finished board's points to the totals and on to the leaderboard.
class AppShell : public Node {
public:
    enum class State {
        StartUp = 1,
        Intro,
        First, ///< The main menu.
        Settings,
        Menu, ///< The game screen.
        Over, ///< A finished board's results.
    };

    AppShell(const Platform& platform, BuildSettings build);

    State state() const { return state_; }
    /// Entering the state already shown changes nothing.
    void enter(State next);
    void setMode(StartMode num);
    void exitMe() { enter(State::First); }

    /// Takes a finished daily, archive or language board.
    void submitQuillMaze(Points points, LevelCode level);
    /// Opens the leaderboard at its submit form.
    void submit(Points total);
    /// Opens the leaderboard at the tables of one board.
    void showRes(LeaderboardMode num);
    void closeLeaderboard();
    void saveNick(const std::string& text) { sopic.setNick(text); }
    void saveConsent(bool agreed) { sopic.setConsent(agreed); }

    /// Open and close the panel of our other games.
    void showOur();
    void closeOur();
    void rate();

    EventLoop& loop() const { return platform.runtime.loop; }
    Stores& stores() const { return platform.runtime.stores; }

    const Platform platform;
    const BuildSettings build;
    LanguageStore myLang;
    SettingsStore sopic; ///< Settings, totals and first-run flags.

    const int gameID = build.gameID;
    StartMode firstTyp = StartMode::Daily; ///< What was chosen on the main menu.
    bool offlineMode = false;              ///< The archive is open, and reopens after a board.
    std::string nick = sopic.nick();
    LeaderboardMode gameMode = puzzlesTotalMode;
    std::string puzzleTitle;    ///< Of the list row last pressed; names that puzzle's table.
    LevelCode word_id = 0;      ///< The board whose results are shown.
    Points word_id_points = 0;  ///< That board's points.
    Points score = 0;           ///< The total that they were added to.
    Points toSubmit = 0;        ///< The total that the submit form offers.
    GameScreen* game = nullptr; ///< Present only in the state Menu.

private:
    void setUpFirst();
    void setUpMenu();
    void setUpOver();
    void openLeaderboard();

    bool keyDown(const KeyPress& press) override { return _onKeyDown(press.key); }
    bool _onKeyDown(Key key);
    void goBack();
    void exitApp();

    State state_ = State::StartUp;
    const int amazon = build.amazon;
    int gc = 0; ///< How often the leaderboard was closed in this run.
    SoundFocus sound;
    AdvertCadence adverts;

    Node& screen; ///< Holds the children of the current state.
    RateDialog& dialog;
    Node& kryt; ///< The cover around the stage, kept above everything else.
    Leaderboard* leader = nullptr;
    McMore* OurGames = nullptr;
};

} // namespace quill
