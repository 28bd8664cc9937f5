/*
 * Opens the panel behind btnMoreGames and plays the server by hand: a request stays open until the
 * test answers or fails it, and time passes only through wait. The tests look at where tiles
 * stand, which list is fetched and stored, and when the panel may close.
 */
#include "tests/support/Testing.h"

#include "app/PhotoHolder.h"
#include "host/Promotions.h"

namespace quill::test {
namespace {

TEST(Promotion, TilesFillRowsOfFourAndABadOneLeavesAGap) {
    Player player;
    player.press("btnMoreGames");
    EXPECT_THAT(player.lastRequest(),
                MatchesRegex(R"(/promo/loadAndroidMore\.php\?c=[0-9]{1,2}\.[0-9]+&typ=android)"));
    // The count claims far more than the seven entries that follow. Entry 2 is no web address and
    // entry 3 has no link, so neither picture is fetched.
    player.http.answer("promo",
                       "cant=999999999&image0=http://h/0&link0=a%26b&image1=http://h/1&link1=b"
                       "&image2=file:///etc/passwd&link2=c&image3=http://h/lacks-a-link"
                       "&image4=http://h/4&link4=e&image5=http://h/5&link5=f&image6=http://h/6&link6=g");
    // This is no usable picture and the next request fails, so tiles 1 and 6 disappear. Tile 0 and
    // tile 5 are never answered and remain as they are.
    player.http.answer("h/1", "<svg/>");
    player.http.fail("h/6");
    player.http.answer("h/4", host::promotionTile("kite"));

    std::vector<Point> places;
    for (const Node* tile : player.shown("tile"))
        places.push_back({tile->frame().x, tile->frame().y});
    // Tiles 0, 4 and 5. Tile 4 stands fourth in its row at 3 * 103 = 309 and tile 5 begins the
    // next, so the survivors do not move up into the gaps.
    EXPECT_THAT(places, ElementsAre(Point{0, 0}, Point{309, 0}, Point{0, PhotoHolder::height + 15}));
    const Rect picture = player.look().bitmaps.at(0);
    EXPECT_EQ((Point{picture.width, picture.height}), (Point{60, 60}));
    EXPECT_EQ(player.http.open.size(), 2U);

    player.press("tile"); // Still loading.
    EXPECT_THAT(player.phone.takeCalls(), ElementsAre("open market://details?id=a%26b"));
}

TEST(Promotion, ChoosingAListRebuildsItAndIsRemembered) {
    // The stored name contains an ampersand, which has to be escaped in the request or it would
    // begin a new parameter.
    Player player({.disk = {{"typ", {{"typ", "a&b"}}}}});
    player.press("btnMoreGames");
    EXPECT_THAT(player.lastRequest(), testing::EndsWith("&typ=a%26b"));
    player.press("b2");
    EXPECT_EQ(player.saved("typ", "typ"), value("premium"));
    const std::string oneTile = "cant=1&image0=http://h/0&link0=a";
    player.http.answer("typ=a", oneTile);
    player.http.fail("typ=premium");
    // Neither the late answer for the list left behind nor the failed request for the new one
    // takes the loading text away.
    EXPECT_TRUE(player.sees("Loading games…"));

    player.press("btnMore");
    player.http.answer("typ=premium", oneTile);
    EXPECT_THAT(player.read(), testing::AllOf(Contains("BUY"), Not(Contains("Loading games…"))));
    player.press("btnMore");
    // An answer that is no list still replaces the old one, so the earlier tile goes.
    player.http.answer("typ=premium", "<html>");
    EXPECT_THAT(player.shown("tile"), IsEmpty());
}

TEST(Promotion, ClosesAQuarterSecondAfterAReleaseOnAnArmedButton) {
    Player player;
    for (const char* close : {"btnClose", "btnClose2"}) {
        player.press("btnMoreGames");
        player.wait(300ms);
        player.press("btnMore"); // Neither this nor a tab puts off the arming.
        player.press("b2");
        // 300 + 199 = 499 ms after opening, the button is still dead; the next millisecond arms
        // it.
        player.wait(199ms);
        EXPECT_FALSE(player.canPress(close));
        player.wait(1ms);
        player.press(close);
        player.wait(249ms);
        // A second press after 249 ms does not start the quarter second again: one millisecond
        // later the main menu is back.
        player.press(close);
        player.wait(1ms);
        EXPECT_TRUE(player.canPress("b6"));
    }
    player.press("btnMoreGames");
    player.wait(500ms);
    player.press("btnClose");
    // Back closes the panel while the button's delayed closing is still pending. That must not
    // close the panel opened next, which is still there a second later.
    player.back();
    player.press("btnMoreGames");
    player.wait(1s);
    EXPECT_TRUE(player.sees("More games"));
}

} // namespace
} // namespace quill::test
