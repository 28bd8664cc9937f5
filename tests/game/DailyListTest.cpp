/*
 * Drives the daily list against a server played by the test: pressing a control sends a request,
 * and the test answers or fails it by matching part of its address. Until then the list is
 * loading, so the tests can act between request and reply. The stored page and the s parameter are
 * both row offsets in steps of nine. Results are read from the rows, from the paging buttons and
 * from the store.
 */
#include "tests/support/Testing.h"

namespace quill::test {
namespace {

constexpr Rect rowsArea{0, 84, 392, 526};

/// The page label, and the paging buttons that can be pressed.
std::string pagingOf(Player& player) {
    // Gives one line such as "2/12 |< < > >>", where a sign appears only if its button can be
    // pressed. It is empty while no page is shown.
    std::string state;
    for (const std::string& label : player.read({0, 640, 392, 50}))
        state += label;
    for (const auto& [button, sign] :
         {std::pair{"btnPrev1", " |<"}, {"btnPrev", " <"}, {"btnNext", " >"}, {"btnNext5", " >>"}})
        if (player.canPress(button))
            state += sign;
    return state;
}

// The value is the offset of the page's first row: 9 means page 2.
Start atPage(double page) {
    return {.disk = {{"wordsearch", {{"page", page}}}}};
}

TEST(DailyList, RowsShowTheirBestAndAreRecordedOnce) {
    const Disk disk{{"wordsearch", {{"level1", 540.0}, {"level2", 1.0}, {"level3", 0.0}, {"c1", "kept"}}}};
    Player player({.disk = disk});
    const std::string reply = dailyReply({{"1", "<b>é</b>"}, {"2"}, {"3"}}, 3);
    player.press("b1");
    EXPECT_THAT(player.lastRequest(), MatchesRegex(R"(/loadLexiGroveNew\.php\?s=0&rand0\.[0-9]+)"));
    player.http.answer("loadLexi", reply);
    // Titles are put in capitals and markup is shown as plain text. A stored best of 1 reads as 0
    // points, while a stored 0 counts as no best at all.
    EXPECT_THAT(player.read(rowsArea), ElementsAre("<B>É</B>", "2024-05-18 | YOUR BEST: 540 POINTS", "PETS",
                                                   "2024-05-18 | YOUR BEST: 0 POINTS", "PETS", "2024-05-18"));
    // The record already stored for id 1 is left as it was; the missing one for id 2 is written.
    EXPECT_EQ(player.saved("wordsearch", "c1"), value("kept"));
    EXPECT_EQ(player.saved("wordsearch", "c2"), value(Texts{"2", "Pets", "CAT,DOG,HAMSTER"}));
    EXPECT_DOUBLE_EQ(player.shown("row2").at(0)->frame().y, 58.6);

    for (const char* control : {"btnMenu", "btnSub", "btnExit", "b1"})
        player.press(control);
    player.http.answer("loadLexi", reply);
    EXPECT_EQ(std::ranges::count(player.read(), "2024-05-18"), 3);
    // The two rows with a best above zero keep their marks when the list is opened again.
    EXPECT_EQ(player.shown("done").size(), 2U);
}

TEST(DailyList, PagesByItsGates) {
    Player player;
    player.press("b1");
    EXPECT_EQ(pagingOf(player), "");
    // 100 puzzles at nine a page make 12 pages, the last one holding a single row.
    player.http.answer("s=0", dailyReply({{"1"}}, 100));
    EXPECT_EQ(pagingOf(player), "1/12 > >>");
    struct Turn {
        const char* button;
        std::string offset;
        const char* paging;
    };
    // Each turn starts from the page the one before it reached, so their order matters. btnNext5
    // goes from offset 9 to 90, where too few pages are left for another such jump.
    for (const Turn& turn : {Turn{"btnNext", "9", "2/12 |< < > >>"},
                             {"btnNext5", "90", "11/12 |< < >"},
                             {"btnNext", "99", "12/12 |< <"},
                             {"btnPrev", "90", "11/12 |< < >"},
                             {"btnPrev1", "0", "1/12 > >>"}}) {
        const Point button = player.placeOf(turn.button);
        player.tap(button);
        player.tap(button); // Ignored while the page is on its way.
        EXPECT_EQ(player.lastRequest(), "/loadLexiGroveNew.php?s=" + turn.offset);
        EXPECT_THAT(player.read(rowsArea), ElementsAre("Loading puzzles…"));
        player.http.answer("loadLexi", dailyReply({{"1"}}, 100));
        EXPECT_EQ(pagingOf(player), turn.paging);
    }
}

TEST(DailyList, NeverOffersAPageThatDoesNotExistAndSurvivesAnEarlyPress) {
    Player player(atPage(9));
    player.press("b1");
    // 18 puzzles fill exactly two pages, so offset 9 is the last and next stays closed.
    player.http.answer("s=9", dailyReply({{"1"}}, 18));
    EXPECT_EQ(pagingOf(player), "2/2 |< <");

    player.back();
    player.press("b1");
    // Pressed before the reply for offset 9 has come. The list moves on to offset 0, and the late
    // failure of the older request must not disturb it.
    player.press("btnPrev");
    player.http.answer("s=0", dailyReply({{"1"}}, 18));
    player.http.fail("s=9"); // Abandoned.
    EXPECT_EQ(pagingOf(player), "1/2 >");
    player.runtime.deactivate();
    EXPECT_EQ(player.saved("wordsearch", "page"), value(0.0));
}

TEST(DailyList, AFailedOrUnreadablePageShowsTheNoticeAndIsNotStored) {
    // No answer at all, a body without the expected fields, and a total that is not a number.
    for (const HttpResult& bad :
         {HttpResult(), HttpResult("<html>"), HttpResult("cant=1&id0=1&total=many")}) {
        Player player(atPage(9));
        player.press("b1");
        player.http.answer("s=9", dailyReply({{"1"}}, 100));
        player.press("btnNext");
        player.http.answer("s=18", bad);
        EXPECT_EQ(pagingOf(player), "");
        for (const char* control : {"btnDown", "btnUp", "btnOffline", "btnExit", "btnRefresh"})
            player.press(control);
        // Refresh asks for offset 9 again: the failed page at 18 did not become the current one.
        EXPECT_THAT(player.lastRequest(), HasSubstr("s=9&rand"));
        player.http.fail("s=9");
        player.press("btnClose");
        EXPECT_THAT(player.read(rowsArea), IsEmpty());
    }
}

TEST(DailyList, SkipsRowsThatCannotBePlayed) {
    Player player;
    player.press("b1");
    // Ids must be plain digits from 1 to 49999. A row also needs at least one word that fits
    // eleven characters: "elevenlongs " has twelve with its space, while "élévenlongs" has eleven
    // although it takes more bytes.
    const std::string rows = dailyReply({{"50000"},
                                         {"0"},
                                         {"-4"},
                                         {"1e2"},
                                         {" 5"},
                                         {"99999999999"},
                                         {"6", "Empty", ",,"},
                                         {"7", "Long", "hippopotamuses, ,elevenlongs "},
                                         {"49999", "Last", "hippopotamuses,élévenlongs"}},
                                        9);
    // Neither the tenth row added by hand nor the cant of two thousand million may bring another
    // row.
    player.http.answer("loadLexi", rows + "&id9=9&mapcode9=cat&datum9=x&cant=2000000000");
    EXPECT_THAT(player.read(rowsArea), ElementsAre("LAST", "2024-05-18"));
}

TEST(DailyList, AsksInEveryModeButTakesTheReplyOnlyInItsOwn) {
    for (const char* choice : {"b2", "b3", "b4", "b5"}) {
        Player player;
        player.press(choice);
        // The request goes out in these modes too, but the reply must not be recorded, or the
        // puzzle would appear under c40000.
        player.http.answer("loadLexi", dailyReply({{"40000"}}, 1));
        EXPECT_EQ(player.saved("wordsearch", "c40000"), std::nullopt) << choice;
    }
}

TEST(DailyList, OnlyATitleOfMoreThanTwentyOneCharactersScrolls) {
    Player player;
    player.press("b1");
    const std::string still = "ÁBCDEFGHIJKLMNOPQRSTU";
    player.http.answer("loadLexi", dailyReply({{"1", still}, {"2", still + "VW"}}, 2));
    // The title has 23 characters. It is shown whole at first, then every 500 ms as a window of up
    // to 21 that moves on one character: 20 from the start, 21 from B, 21 from C, 20 from D, and
    // back to the start.
    for (const char* window : {"ÁBCDEFGHIJKLMNOPQRSTUVW", "ÁBCDEFGHIJKLMNOPQRST", "BCDEFGHIJKLMNOPQRSTUV",
                               "CDEFGHIJKLMNOPQRSTUVW", "DEFGHIJKLMNOPQRSTUVW", "ÁBCDEFGHIJKLMNOPQRST"}) {
        EXPECT_THAT(player.read(rowsArea), ElementsAre(still, "2024-05-18", window, "2024-05-18"));
        player.wait(500ms);
    }
}

TEST(DailyList, ItsTipsShowOnTheFirstVisitOnly) {
    const char* menuTip = "More ways to play";
    const char* archiveTip = "No signal? The archive in the menu plays offline";
    Player player({.firstRun = true});
    player.press("btnClose");
    player.press("b1");
    EXPECT_THAT(player.read(), IsSupersetOf({menuTip, archiveTip}));
    player.press("btnMenu");
    player.press("btnMenu");
    EXPECT_TRUE(!player.sees(menuTip) && player.sees(archiveTip));

    // The run claims to be the first again, but the disk remembers that the tips were shown.
    Player nextRun({.disk = player.storage.disk, .firstRun = true});
    nextRun.press("b1");
    EXPECT_FALSE(nextRun.sees(menuTip) || nextRun.sees(archiveTip));
}

} // namespace
} // namespace quill::test
