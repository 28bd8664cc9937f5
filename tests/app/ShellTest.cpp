/*
 * Walks through the app by its controls and checks what the player sees, what is stored and what
 * the phone is asked to do. Each test, and each case of the back key, starts with a new Player.
 * takeCalls also empties the list of calls, so an expectation covers only what happened since the
 * last one.
 */
#include "tests/support/Testing.h"

namespace quill::test {
namespace {

// Needs a screen that has btnRes. Closing a leaderboard is the event that both the adverts and the
// rating prompt go by.
void closeLeaderboards(Player& player, int times) {
    for (int i = 0; i < times; ++i) {
        player.press("btnRes");
        player.press("btnClose");
    }
}

TEST(BackKey, ClosesWhatIsOnTopOfEveryScreen) {
    struct Case {
        Texts way;     ///< From the main menu.
        Texts reached; ///< A control that shows where each press leads, or "exit".
    };
    // In {"b1", "btnRes"} with {"btnMenu", "b6"}, two presses open a leaderboard from the menu;
    // the first Back uncovers the game's btnMenu and the second leads to the main menu with its
    // b6.
    const std::vector<Case> cases{
        {{}, {"exit"}},
        {{"btnMoreGames"}, {"b6", "exit"}},
        {{"flags"}, {"b6", "exit"}},
        {{"b6"}, {"b6", "exit"}},
        {{"b1"}, {"b6"}},
        {{"b1", "btnRes"}, {"btnMenu", "b6"}},
        {{"b1", "btnMenu", "subMenu/btnRes"}, {"btnNumbers", "btnMenu", "b6"}},
        {{"b1", "btnMenu", "btnOffline"}, {"b6"}},
        {{"b1", "btnMenu", "btnEditor"}, {"b6"}},
        {{"b2", "btnRes"}, {"btnNext", "b6"}},
        {{"b3"}, {"b6"}},
        {{"b4"}, {"btnQuit", "btnQuit"}},
        {{"b4", "solve"}, {"btnQ"}},
        {{"b4", "finish"}, {"btnQuit"}},
        {{"b5", "finish"}, {"mcDone/btnNext", "mcDone/btnNext"}},
        {{"b3", "btn2", "btn3", "btn4", "btnPlay", "finish"}, {"btnAgain"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.way));
        Player player;
        for (const std::string& step : each.way) {
            // finish and solve are not controls but stand for playing a puzzle to its end.
            if (step == "finish")
                finishWith(player, 1000);
            else if (step == "solve")
                solve(player);
            else
                player.press(step);
        }
        for (const std::string& reached : each.reached) {
            // Menu and Search are handled on every screen, yet Back must still lead to the same
            // place after them.
            EXPECT_TRUE(player.runtime.stage.key({Key::Menu}) && player.runtime.stage.key({Key::Search}));
            EXPECT_TRUE(player.runtime.stage.key({Key::Back}));
            // Leaves time for whatever closes with a delay.
            player.wait(1s);
            if (reached == "exit") {
                EXPECT_THAT(player.phone.takeCalls(), ElementsAre("stop sounds", "exit"));
            } else {
                // Only the last step of a way marked exit may leave the game.
                EXPECT_THAT(player.phone.takeCalls(), Not(Contains("exit")));
                EXPECT_TRUE(player.canPress(reached)) << reached;
            }
        }
        // Going back must also end the offline mode that the way through btnOffline enters.
        EXPECT_FALSE(player.root->offlineMode);
    }
}

TEST(Welcome, ShowsOnceAndIsStoredBeforeItIsClosed) {
    Player player({.firstRun = true});
    // Already stored while the notice is still open, so leaving the game now would not bring it
    // back.
    EXPECT_EQ(player.saved("quillmazey", "update18"), value(1.0));
    EXPECT_FALSE(player.canPress("b1"));
    // Back closes the notice and not the game, which is why no call to the phone is expected at
    // the end.
    player.back();
    player.press("b6");
    player.press("btnExit");
    EXPECT_FALSE(player.sees("Welcome!"));
    EXPECT_THAT(player.phone.takeCalls(), IsEmpty());
}

TEST(Settings, TheLanguageIsStoredAtOnceAndTheSwitchesByDeactivation) {
    Player player;
    player.press("b6");
    EXPECT_THAT(player.read(), IsSupersetOf({"ON", "OFF"}));
    player.press("btn9");
    EXPECT_EQ(player.saved("language", "currentLang"), value(9.0));
    // There is a single mark, and it sits on the chosen language.
    EXPECT_EQ(player.shown("mcChosen"), player.shown("btn9/mcChosen"));

    player.press("btnSub");
    player.press("btnAuto");
    // The switch has been turned but the disk still holds the old 1; only the deactivation below
    // writes 0.
    EXPECT_EQ(player.saved("quillmazey", "autoSubmit"), value(1.0));
    player.runtime.deactivate();
    player.runtime.activate();
    EXPECT_THAT(player.storage.disk["quillmazey"],
                IsSupersetOf(Record{{"autoSubmit", 0.0}, {"autoselect", 1.0}}));
    EXPECT_THAT(player.phone.takeCalls(), ElementsAre("silent", "loud"));

    player.press("btnExit");
    // The main menu shows the flag of language 9 without a restart, and below that of language 19.
    EXPECT_THAT(player.look().pictures, ElementsAre("flags/ru"));
    for (const char* control : {"flags", "btn19", "flags", "btnExit"})
        player.press(control);
    EXPECT_THAT(player.look().pictures, ElementsAre("flags/el"));

    for (const char* control : {"b1", "btnMenu", "btnSub"})
        player.press(control);
    // btnSub has now been pressed twice and is back where it began, while btnAuto keeps its one
    // change. Both read ON, in the game's own menu too.
    EXPECT_EQ(std::ranges::count(player.read(), "ON"), 2);
}

TEST(Adverts, AreShownOnlyWhenLoadedAndNinetyTicksAfterTheLastOne) {
    Player player;
    player.press("b1");
    const auto offer = [&] {
        closeLeaderboards(player, 1);
        return player.phone.takeCalls();
    };
    // With nothing loaded, closing a leaderboard asks for an advert instead of showing one.
    EXPECT_THAT(offer(), ElementsAre("load"));
    // After either failure the advert counts as gone, and the next closed leaderboard loads
    // another.
    for (const AdNotice failure : {AdNotice::LoadFailed, AdNotice::ShowFailed}) {
        player.notify(AdNotice::Ready);
        EXPECT_THAT(offer(), ElementsAre("show"));
        player.notify(failure);
        EXPECT_THAT(offer(), ElementsAre("load"));
    }
    player.wait(400ms); // The ticks keep their own beat.
    player.notify(AdNotice::Closed);
    // Closing an advert asks for the next one at once, without waiting for a leaderboard.
    EXPECT_THAT(player.phone.takeCalls(), ElementsAre("load"));
    player.notify(AdNotice::Ready);
    // Ticks come once a second and the advert closed 400 ms into one. The first tick follows after
    // 600 ms and the ninetieth after 600 + 89 * 1000 = 89600 ms, so at 89599 it is still too
    // early.
    player.wait(89599ms);
    EXPECT_THAT(offer(), IsEmpty());
    player.wait(1ms);
    EXPECT_THAT(offer(), ElementsAre("show"));
}

TEST(Rating, IsAskedOnEnteringTheGameScreenWhileExactlyFiveLeaderboardsWereClosed) {
    Player player;
    // Leaves for the main menu and enters the game screen again, as the prompt comes up only on
    // entering.
    const auto asksOnReturn = [&] {
        player.press("btnExit");
        player.press("b1");
        return player.canPress("btnRate");
    };
    player.press("b1");
    closeLeaderboards(player, 4);
    EXPECT_FALSE(asksOnReturn());
    closeLeaderboards(player, 1);
    // The fifth closing alone does not bring up the prompt; the return to the screen does.
    EXPECT_FALSE(player.canPress("btnRate"));
    EXPECT_TRUE(asksOnReturn());
    player.press("btnLater");
    // Putting it off leaves the count at five, so the next return asks again. The sixth closing
    // below ends that.
    EXPECT_TRUE(asksOnReturn());
    player.back();
    closeLeaderboards(player, 1);
    EXPECT_FALSE(asksOnReturn());
}

TEST(Rating, NeedsAWholeTapAndIsThenNeverAskedAgain) {
    Player player;
    player.press("b1");
    closeLeaderboards(player, 5);
    player.back();
    player.phone.takeCalls();
    player.touch(Touch::Down, player.placeOf("b2"));
    // The finger goes down on the menu and comes up on the prompt that has appeared meanwhile.
    // btnRate has a place to look up only because the first touch already changed the screen.
    player.touch(Touch::Up, player.placeOf("btnRate"));
    EXPECT_THAT(player.phone.takeCalls(), IsEmpty());

    player.press("btnRate");
    EXPECT_THAT(player.phone.takeCalls(), ElementsAre("open market://details?id=com.example.quillmaze"));
    EXPECT_EQ(player.saved("quillmazey", "dontshow"), value(1.0));
    player.press("btnClose");
    player.back();
    // Having rated also removes the button from the main menu, and with the count still at five
    // the game screen no longer asks.
    EXPECT_FALSE(player.canPress("btnRateApp"));
    player.press("b1");
    EXPECT_FALSE(player.canPress("btnRate"));
}

TEST(MainMenu, ItsBottomRowLeadsOutOfTheGame) {
    // With amazon set, the rating goes to the amzn address with amazonId, while the other game
    // still opens through market.
    Player player({.build = {.amazon = 1,
                             .amazonId = "ours",
                             .otherGameId = "other",
                             .storePage = "PAGE",
                             .developerPage = "https://us"}});
    const Point rate = player.placeOf("btnRateApp");
    player.tap(rate);
    // Lands where the button was before the first tap; it must open nothing, so the rating address
    // appears once below.
    player.tap(rate);
    for (const char* control : {"btnOtherGame", "btnAboutUs", "btnShareApp"})
        player.press(control);
    EXPECT_TRUE(player.sees("Thanks!"));
    EXPECT_THAT(player.phone.takeCalls(),
                ElementsAre("open amzn://apps/android?p=ours", "open market://details?id=other",
                            "open https://us",
                            "Check out this nice word search game Quill Maze! | "
                            "Check out this nice word search game Quill Maze! Free download: PAGE"));
}

} // namespace
} // namespace quill::test
