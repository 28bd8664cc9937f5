/*
 * Follows a finished game to its end: the form that posts the score, the buttons that share it,
 * and the tables of results. The network is a fake that records requests and answers when told to,
 * so a test can choose the order of replies, let one fail, or deliver it after its screen has
 * gone. Points earned are added to a stored total, and the kind of game decides which of the two
 * is posted or shared.
 */
#include "tests/support/Testing.h"

#include "data/ArchiveTable.h"

namespace quill::test {
namespace {

constexpr Rect tableArea{0, 180, 392, 520};

// Picks the requests that carry a form, in the order they were sent. Loads of tables and puzzles
// have none and are passed over.
Texts postings(const Player& player) {
    Texts forms;
    for (const HttpRequest& request : player.http.sent)
        if (request.form)
            forms.push_back(*request.form);
    return forms;
}

void reachForm(Player& player) {
    startDaily(player, {"123"});
    finishWith(player, 640);
}

void retype(Player& player, const std::string& name) {
    // Thirty backspaces are more than the longest name typed in these tests, 25 characters, so the
    // field is empty before the new name goes in.
    for (int i = 0; i < 30; ++i)
        player.key(Key::Backspace);
    player.type(name);
}

// The score posted is the stored total plus the 640 just earned: 320 + 640 = 960, 10 + 640 = 650
// and 20 + 640 = 660. The first two roads also send the 640 by itself with a word_id; the numbers
// game does not. The daily game then opens the table of its own puzzle, -123, although it posts
// with gameMode=1.
TEST(Posting, EachRoadSendsItsFieldsAndEndsOnItsTable) {
    struct Road {
        const char* choice;
        const char* form;
        const char* table;
        const char* board;
    };
    for (const Road& road :
         {Road{nullptr, "score=960&gameid=238&gameMode=1&word_id=-123&word_id_points=640", "-123", "PETS"},
          {"b4", "score=650&gameid=238&gameMode=4&word_id=-50003&word_id_points=640", "4", "GERMAN TOTAL"},
          {"b5", "score=660&gameid=238&gameMode=500000", "500000", "NUMBERS TOTAL"}}) {
        Player player(
            {.disk = {{"quillmazey", {{"consent", 1.0}, {"g1", 320.0}, {"g4", 10.0}, {"numbers", 20.0}}},
                      {"language", {{"currentLang", 3.0}}}}});
        if (road.choice)
            player.press(road.choice);
        else
            startDaily(player, {"123"});
        finishWith(player, 640);
        // The place is looked up once, before the first tap can change the form. The second tap on
        // it must not cause a second posting.
        const Point submit = player.placeOf("btnSubmit");
        player.tap(submit);
        player.tap(submit);
        EXPECT_EQ(player.lastRequest(), "/submitAirTest.php");
        EXPECT_THAT(postings(player), ElementsAre(std::string("nickname=GUEST&") + road.form));
        player.http.answer("submitAir", "any text at all");
        EXPECT_EQ(player.lastRequest(), std::string("/loadAir.php?gameid=238&mod=") + road.table);
        EXPECT_TRUE(player.sees(road.board));
    }
}

TEST(Posting, NothingIsSentBeforeYesAndTheNameIsCheckedAgainThen) {
    Player player;
    reachForm(player);
    player.press("btnSubmit");
    player.press("btnNo");
    EXPECT_EQ(player.saved("quillmazey", "consent"), std::nullopt);
    player.press("btnSubmit");
    // The question is still open while the name changes, and Yes takes the name as it then stands,
    // cut to 20 characters. If it has been emptied, GUEST returns and the player has to submit
    // again.
    retype(player, std::string(25, 'x'));
    EXPECT_THAT(postings(player), IsEmpty());
    player.press("btnYes");
    EXPECT_THAT(postings(player), ElementsAre(HasSubstr("nickname=" + std::string(20, 'x') + "&")));
    EXPECT_EQ(player.saved("quillmazey", "consent"), value(1.0));

    Player other;
    reachForm(other);
    other.press("btnSubmit");
    retype(other, "");
    other.press("btnYes");
    EXPECT_THAT(postings(other), IsEmpty());
    EXPECT_TRUE(other.sees("GUEST") && other.canPress("btnSubmit"));
}

TEST(Posting, TheNicknameIsStoredAsTypedAndPostedCut) {
    Player player(withSettings({{"consent", 1.0}}));
    reachForm(player);
    retype(player, "");
    player.press("btnSubmit");
    EXPECT_EQ(player.saved("quillmazey", "nick"), value(""));
    EXPECT_THAT(postings(player), IsEmpty());

    for (const char* key : {"btnBack", "btn1", "btn2", "btn27"})
        player.press(key);
    // The keys above left GUESQM. The hyphen, é and the space are dropped here, so 6 + 17 = 23
    // characters are stored, of which the first 20 are posted.
    player.type("a-é 0123456789012345");
    player.press("btnSubmit");
    EXPECT_EQ(player.saved("quillmazey", "nick"), value("GUESQMa0123456789012345"));
    EXPECT_THAT(postings(player), ElementsAre(HasSubstr("nickname=GUESQMa0123456789012&")));
}

TEST(Posting, AFailureIsFinalAndALateAnswerChangesNothing) {
    Player player(withSettings({{"consent", 1.0}}));
    reachForm(player);
    player.press("btnSubmit");
    player.http.fail("submitAir");
    EXPECT_TRUE(player.sees("CONNECTION FAILED") && !player.canPress("btnSubmit"));
    player.back();
    player.back();

    reachForm(player);
    player.press("btnSubmit");
    // The failed posting did not cost the first game its points: 640 + 640 = 1280.
    EXPECT_THAT(postings(player).back(), HasSubstr("score=1280"));
    player.press("btnClose2");
    player.http.answer("submitAir", "");
    EXPECT_THAT(player.lastRequest(), HasSubstr("loadLexi"));
    EXPECT_TRUE(player.canPress("btnMenu"));
}

TEST(Sharing, OneButtonSharesThePointsAndTheOtherTheTotal) {
    Player player(
        {.disk = {{"quillmazey", {{"g1", 320.0}, {"numbers", 5.0}}}}, .build = {.storePage = "PAGE"}});
    reachForm(player);
    player.press("btnShareResult");
    player.press("btnShareScore");
    EXPECT_THAT(
        player.phone.takeCalls(),
        ElementsAre("Check out this nice game QUILL MAZE! | I just scored 640 points in QUILL MAZE! "
                    "Will you beat my score? Download now: PAGE",
                    "Will you beat my score in Quill Maze? | I already scored 960 points in Quill Maze! "
                    "Can you beat my score? Free download: PAGE"));
    player.back();
    player.back();
    player.press("b5");
    finishWith(player, 900);
    player.press("btnShareResult");
    // In the numbers game the result button shares the running total, 5 + 900 = 905.
    EXPECT_THAT(player.phone.takeCalls().back(), HasSubstr("scored 905 points"));
    EXPECT_THAT(player.read(), Not(Contains(HasSubstr("OVERALL"))));
}

TEST(Views, EveryResultsButtonOpensItsTableOverAScreenThatStaysAsItWas) {
    const std::string id(archiveTable()[3].id);
    const std::vector<std::pair<Texts, std::string>> cases{
        {{"btnRes"}, "1"},
        {{"row57/btnRes"}, "-57"},
        {{"btnMenu", "subMenu/btnRes"}, "500000"},
        {{"btnMenu", "btnOffline", "header/btnRes"}, "1"},
        {{"btnMenu", "btnOffline", "row" + id + "/btnRes"}, '-' + id}};
    for (const auto& [way, mode] : cases) {
        Player player;
        player.press("b1");
        player.http.answer("loadLexi", dailyReply({{"57"}}, 1));
        Texts beneath;
        for (const std::string& control : way) {
            // Overwritten before each press, so in the end it holds the screen from which the
            // table was opened.
            beneath = player.read();
            player.press(control);
        }
        EXPECT_EQ(player.lastRequest(), "/loadAir.php?gameid=238&mod=" + mode);
        EXPECT_EQ(player.controls().size(), 4U);
        player.press("btnClose");
        EXPECT_EQ(player.read(), beneath);
    }
}

TEST(Views, ShowOnlyTheTableLastAskedFor) {
    Player player;
    for (const char* control : {"b1", "btnRes", "btn2", "btn3"})
        player.press(control);
    // The table behind btn3 was asked for last, so this reply is shown and the two older ones
    // after it are ignored. Its count is far too high, and nick1 has no score: the complete rows
    // are shown, numbered without a gap, and the score 0070 keeps its zeros.
    player.http.answer("mod=1&datum=2", "cant=2000000000&nick0=žo1&score0=0070&nick1=x&nick2=b&score2=5");
    player.http.answer("mod=1&datum=1", "cant=1&nick0=today&score0=1");
    player.http.answer("mod=1", "cant=1&nick0=ever&score0=1");
    EXPECT_THAT(player.read(tableArea), ElementsAre("01.", "ŽO1", "0070", "02.", "B", "5"));

    player.press("btn1");
    EXPECT_EQ(player.lastRequest(), "/loadAir.php?gameid=238&mod=1");
    player.http.fail("loadAir");
    EXPECT_THAT(player.read(tableArea), ElementsAre("Loading scores…"));

    player.press("btn1");
    std::string longTable = "cant=100";
    for (int i = 0; i < 100; ++i)
        longTable +=
            '&' + encodeForm({{"nick" + std::to_string(i), "a"}, {"score" + std::to_string(i), "1"}});
    player.http.answer("loadAir", longTable);
    EXPECT_THAT(player.read(tableArea), testing::AllOf(IsSupersetOf({"01.", "12."}), Not(Contains("13."))));
}

} // namespace
} // namespace quill::test
