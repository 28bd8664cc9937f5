/*
 * Leads a Player from screen to screen and inspects each stop for texts that touch the side edges,
 * overlap or fade into their backdrop, and for controls too small for a finger. Requests are
 * answered by hand, so loading, failed and filled screens can each be held still. Steps within a
 * test build on one another, and a press that is impossible throws. The last two tests measure
 * pixels directly, for the grid lines and the backgrounds.
 */
#include "tests/support/Testing.h"

#include "game/Background.h"
#include "game/BoardLayout.h"
#include "host/DailyPuzzles.h"
#include "host/Promotions.h"
#include "platform/desktop/Assets.h"
#include "platform/desktop/ClipboardShare.h"
#include "platform/desktop/StandInAdverts.h"

// A tour of every screen, held against the rules of the look. With QUILL_PICTURES naming a folder,
// each stop is saved there as a PNG, at the window's first size and at three times that.

namespace quill::test {
namespace {

// Relative luminance as WCAG defines it: each sRGB channel is made linear and then weighted,
// giving 0 for black and 1 for white.
double luminance(std::uint32_t rgb) {
    const auto linear = [rgb](int shift) {
        const double channel = (rgb >> shift & 0xFF) / 255.0;
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
}

double contrast(std::uint32_t a, std::uint32_t b) {
    const double ratio = (luminance(a) + 0.05) / (luminance(b) + 0.05);
    // The order of the colours does not matter: black and white give 1.05 / 0.05 = 21 either way
    // round.
    return std::max(ratio, 1 / ratio);
}

/// The commonest colour around a text, other than the text's own.
std::uint32_t backdropOf(const Sight::Text& text, const Bitmap& frame) {
    std::map<std::uint32_t, int> counts;
    // One pixel wider on each side, so that some backdrop is caught even around tight letters. The
    // frame must be at scale 1, where stage coordinates are pixel coordinates.
    const Rect box = text.box.inset(-1);
    for (int y = static_cast<int>(box.y); y < box.bottom(); ++y)
        for (int x = static_cast<int>(box.x); x < box.right(); ++x)
            ++counts[frame.pixels.at(y * frame.width + x) & 0xFFFFFF];
    // A sole colour is kept, so the search below has something to find, and a text that vanishes
    // into its backdrop gets a contrast of 1.
    if (counts.size() > 1)
        counts.erase(text.style.color.rgb);
    return std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; })->first;
}

void inspect(Player& player, const std::string& name) {
    SCOPED_TRACE(name);
    // No time passes between this picture and the look below, so both show the same moment.
    const Bitmap frame = player.snapshot();
    if (const char* folder = std::getenv("QUILL_PICTURES")) {
        savePng(frame, std::string(folder) + '/' + name + ".png");
        savePng(player.snapshot(3), std::string(folder) + '/' + name + "@3.png");
    }
    const auto texts = player.look().texts;
    for (const Sight::Text& text : texts) {
        // Asserted, so that a text beyond the sides ends the inspection before backdropOf reads
        // pixels that belong to a neighbouring row.
        ASSERT_TRUE(text.box.x >= 2 && text.box.right() <= stageArea.width - 2) << text.text;
        // 4.5 is the WCAG minimum for text of ordinary size.
        EXPECT_GE(contrast(text.style.color.rgb, backdropOf(text, frame)), 4.5) << text.text;
        // The text overlaps itself, hence one and not none.
        EXPECT_EQ(
            std::ranges::count_if(texts, [&](const auto& other) { return other.box.overlaps(text.box); }), 1)
            << text.text;
    }
    for (const Node* control : player.controls()) {
        // Keys of the on-screen keyboard, known by a sibling named btnBack, may be smaller than
        // 44.
        const bool isKey = std::ranges::count(control->parent()->children(), "btnBack", &Node::name) > 0;
        EXPECT_TRUE(isKey || (control->frame().width >= 44 && control->frame().height >= 44))
            << control->name;
    }
}

void pressAll(Player& player, const Texts& controls) {
    for (const std::string& control : controls)
        player.press(control);
}

/// Finds some words, and leaves the finger on the end of the next.
void playPartly(Player& player, std::size_t found) {
    const SeenBoard board(player);
    // Runs once more than the number found: with 3, three words are released and the fourth is
    // left under the finger. The board must list at least one word more than that.
    for (std::size_t i = 0; i <= found; ++i) {
        const auto [from, to] = board.locate(board.words.at(i));
        player.touch(Touch::Down, cellArea(from).centre());
        player.touch(i < found ? Touch::Up : Touch::Move, cellArea(to).centre());
    }
}

TEST(Look, TheShell) {
    // Keeps the intro, which the Player would otherwise wait out, to catch it after 400 ms and the
    // welcome a second later.
    Player player({.firstRun = true, .skipIntro = false});
    player.wait(400ms);
    inspect(player, "intro");
    player.wait(1s);
    inspect(player, "welcome");
    player.press("btnClose");
    inspect(player, "menu");
    player.press("flags");
    inspect(player, "picker");
    pressAll(player, {"btn15", "b6"});
    inspect(player, "settings");

    pressAll(player, {"btnExit", "btnMoreGames"});
    inspect(player, "more-loading");
    player.http.answer("promo", encodeForm(host::promotionList("android", "http://h").value()));
    // Each tile must have been requested by now, or the answer throws.
    for (const char* app : {"blocks", "orbit", "garden", "melody"})
        player.http.answer(app, host::promotionTile(app));
    inspect(player, "more");
    player.back();

    player.press("b1");
    for (int i = 0; i < 5; ++i)
        pressAll(player, {"btnRes", "btnClose"});
    pressAll(player, {"btnExit", "b2"});
    inspect(player, "rate");
    player.press("btnRate");
    inspect(player, "thanks");
    pressAll(player, {"btnClose", "btnExit"});
    inspect(player, "menu-rated");

    const std::string praise = "Check out this nice word search game Quill Maze!";
    // Used directly, because the Player's own share sheet only notes calls and draws nothing. The
    // object is gone after this statement, but what it put on the stage remains to be inspected
    // and dismissed.
    ClipboardShare(player.runtime.stage)
        .share(praise, {}, praise + " Free download: " + BuildSettings().storePage);
    inspect(player, "share");
    player.press("btnDismiss");
    // As with the share sheet, the Player's advert service draws nothing, so one that does is put
    // on the same runtime.
    StandInAdverts adverts(player.runtime);
    adverts.start("key", {AdUnit::Interstitial});
    adverts.load();
    adverts.show();
    player.wait(1ms);
    inspect(player, "advert");
}

TEST(Look, FromTheDailyListToTheLeaderboard) {
    const std::string page = encodeForm(host::dailyPage(std::chrono::year(2024) / 5 / 27, 9));
    Start start{.disk = {{"wordsearch", {{"page", 9.0}}}, {"quillmazey", {{"g1", 11608.0}}}},
                .firstRun = true};
    // Two rows already have a result on the disk: 640 for row 2 and 910 for row 5, under the ids
    // that the page gives them.
    for (const int row : {2, 5})
        start.disk["wordsearch"]["level" + FormReply::parse(page)->value("id", row).value()] =
            460.0 + 90 * row;
    Player player(start);
    pressAll(player, {"btnClose", "b1"});
    player.wait(200ms);
    inspect(player, "daily-loading");
    player.http.answer("loadLexi", page);
    inspect(player, "daily-tips");
    player.press("btnMenu");
    inspect(player, "submenu");
    player.press("btnOffline");
    inspect(player, "archive");
    pressAll(player, {"btnExit", "btnExit", "b1"});
    // The same request is failed first and then, after a refresh, answered, which shows the list
    // both offline and filled.
    player.http.fail("loadLexi");
    inspect(player, "offline");
    player.press("btnRefresh");
    player.http.answer("loadLexi", page);
    inspect(player, "daily");

    player.press("btn");
    player.wait(64s);
    playPartly(player, 3);
    inspect(player, "board");
    // The finger is still down from playPartly when the app is deactivated. Solving then drags
    // over all the words again, the three found ones included.
    player.runtime.deactivate();
    solve(player);
    player.wait(1s);
    inspect(player, "done");
    passDoneClip(player);
    inspect(player, "form");
    player.press("btnSubmit");
    inspect(player, "consent");
    player.press("btnYes");
    inspect(player, "sending");
    player.http.answer("submit", "");
    // No rows at first, for the empty table; pressing btn3 then sends a second request, which gets
    // thirteen.
    player.http.answer("loadAir", "cant=0");
    inspect(player, "table-empty");
    player.press("btn3");
    FormFields table{{"cant", "13"}};
    // Row 4 has a name of twenty wide letters. The scores fall by a factor of four a row, from
    // 123456789 through 30864197 down to 7, so numbers of many lengths are drawn.
    for (int i = 0; i < 13; ++i) {
        table.emplace_back("nick" + std::to_string(i),
                           i == 4 ? std::string(20, 'W') : "Player" + std::to_string(i));
        table.emplace_back("score" + std::to_string(i), std::to_string(123456789 >> 2 * i));
    }
    player.http.answer("loadAir", encodeForm(table));
    inspect(player, "table");
}

TEST(Look, OwnWordsAndNumbers) {
    // Consent is already stored, so btnSubmit below sends at once, without the question met in the
    // test above.
    Player player(withSettings(
        {{"consent", 1.0}, {"g1", 0.0}, {"nick", std::string(60, 'W')}, {"numbers", 1234567.0}}));
    player.press("b3");
    inspect(player, "editor-empty");
    int field = 0;
    // Fills the fields f1 to f5, with the same word in the first and the fourth.
    for (const char* word : {"quill", "maze", "wwwwwww", "quill", "ab"}) {
        player.press('f' + std::to_string(++field));
        player.type(word);
    }
    player.press("btnPlay");
    inspect(player, "editor-duplicates");
    player.press("f4");
    // Changes the fourth word so that it no longer repeats the first, and the game can start.
    player.type("s");
    player.press("btnPlay");
    finishWith(player, 964);
    inspect(player, "own-result");

    pressAll(player, {"btnExit", "btnClose", "b5"});
    finishWith(player, 900);
    inspect(player, "form-numbers");
    player.press("btnSubmit");
    // The form has to stay in view after a failed submission, now telling of the failure.
    player.http.fail("submit");
    inspect(player, "form-failed");
    player.back();
    inspect(player, "done-numbers");
}

TEST(Look, BoardsInOtherScriptsSizesAndStyles) {
    struct Case {
        LanguageIndex language;
        double size;
        double grid;
        double background;
    };
    // The values are language, size, grid and background. Each board must list at least five
    // words, as four are found and the next is left under the finger.
    for (const Case& each : {Case{19, 3, 1, 2}, {9, 3, 3, 6}, {8, 1, 2, 9}, {8, 3, 1, 12}}) {
        Player player({.disk = {{"language", {{"currentLang", static_cast<double>(each.language)}}},
                                {"quillmazey",
                                 {{"currentSize", each.size}, {"mrizka", each.grid}, {"autoSubmit", 0.0}}},
                                {"wordsearch", {{"chosenBc", each.background}}}}});
        player.press("b4");
        playPartly(player, 4);
        // Language 8 appears twice, so the size is needed to keep the names of the pictures apart.
        inspect(player, "board-" + std::string(languageAt(each.language).code) + decimal(each.size));
    }

    Player player;
    player.press("b1");
    // Long words and a long title of wide letters put the most strain on the width of the list and
    // the board.
    const std::string longWords = "WOMANPOWERS,HUMMINGBIRD,MAMMOTHWOOL,WOODWORMS,OWL";
    player.http.answer("loadLexi",
                       dailyReply({{"1", "WWW MAMMOTHS AND WOODWORMS OF THE WORLD", longWords}}, 1));
    inspect(player, "daily-long");
    player.press("btn");
    playPartly(player, 1);
    // The word must be drawn as one unbroken text.
    EXPECT_THAT(player.read(), Contains("MAMMOTHWOOL"));
    inspect(player, "board-long");
}

TEST(Look, EveryGridLineShowsInASmallWindow) {
    Player player;
    player.press("b5");
    for (const double scale : {0.5, 6.0 / 7}) {
        const Bitmap frame = player.snapshot(scale);
        // The row of pixels 4 units below the top of the grid, across the whole width.
        const auto row = frame.pixels.begin() + std::lround((gridArea.y + 4) * scale) * frame.width;
        // The colour must match exactly once the top byte is dropped, so a line blurred over two
        // pixels is not counted.
        const auto isLine = [](std::uint32_t pixel) { return (pixel & 0xFFFFFF) == 0xE3E5EA; };
        // Only the lines between columns count, one pixel each: one fewer than there are columns.
        EXPECT_EQ(std::count_if(row, row + frame.width, isLine), puzzleSize - 1) << scale;
    }
}

TEST(Look, EveryBackgroundIsLightEnoughForBlackLetters) {
    for (int face = 1; face <= Background::faceCount; ++face) {
        // Drawn at a width of 392, which must give a height of 700. A picture that cannot be drawn
        // throws here.
        const Bitmap picture = rasteriseSvg(embeddedArt("backgrounds/" + twoDigits(face)), 392).value();
        EXPECT_EQ(picture.height, 700);
        // Measures only the darkest pixel, since lighter ones stand out from black even more.
        EXPECT_GE(contrast(std::ranges::min(picture.pixels, {}, luminance), black.rgb), 4.5) << face;
    }
}

} // namespace
} // namespace quill::test
