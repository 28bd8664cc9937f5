/*
 * Plays boards the way a finger does and checks what is drawn, which buttons can be pressed and
 * what is stored. SeenBoard reads the board from the screen and locates a word as its first and
 * last cell, and those cells feed the touches. The tests go from dragging over the count-down and
 * the end of a board to the appearance settings. One test uses WordSearch directly, because it
 * needs letters at known cells.
 */
#include "tests/support/Testing.h"

#include "game/BoardLayout.h"
#include "game/WordSearch.h"

namespace quill::test {
namespace {

// Texts are read inside these areas, so that exact matches are not disturbed by the rest of the
// screen.
constexpr Rect selectionArea{70, 10, 210, 50};
constexpr Rect countDownArea{290, 10, 100, 50};

Point at(GridPoint cell) {
    return cellArea(cell).centre();
}

// The mark's own origin in stage coordinates, so marks can be compared with fixed positions.
Point placeOfMark(const Node* mark) {
    return mark->toStage({});
}

TEST(Dragging, ShowsTheSelectionHintsAtItsWordAndKeepsAFind) {
    Player player;
    startDaily(player, {"7", "Pets", "hamster,parrot,rabbit"});
    const SeenBoard board(player);
    const auto [first, last] = board.locate(board.words[2]);
    // The drag starts at the word's last letter, so the outline runs from last to first.
    const Sight::Stroke outline{at(last), at(first), {0xFF6600, 0.6}, 30};
    EXPECT_THAT(player.shown("h"), IsEmpty());

    player.touch(Touch::Down, at(last));
    EXPECT_THAT(player.look().strokes, IsEmpty());
    player.touch(Touch::Move, at(first));
    // The selection reads in the direction of the drag, hence the word reversed.
    const Texts backwards{{board.words[2].rbegin(), board.words[2].rend()}};
    EXPECT_EQ(player.read(selectionArea), backwards);
    EXPECT_EQ(placeOfMark(player.shown("h").at(0)), (Point{237, 85}));
    EXPECT_THAT(player.look().strokes, ElementsAre(outline));

    // Lifting the finger over a button still completes the find, and the board stays open.
    player.touch(Touch::Up, player.placeOf("btnQuit"));
    EXPECT_THAT(player.read(selectionArea), IsEmpty());
    EXPECT_THAT(player.shown("h"), IsEmpty());
    EXPECT_EQ(placeOfMark(player.shown("CrossLine").at(0)), (Point{237, 84}));

    player.drag(first, last); // Not found a second time.
    EXPECT_THAT(player.look().strokes, ElementsAre(outline));
}

TEST(Dragging, FindsNothingOutOfLineOnATapOrAfterLosingThePointer) {
    Player player;
    startDaily(player, {"7", "Pets", "hamster"});
    const auto [first, last] = SeenBoard(player).locate("HAMSTER");
    // One column and two rows away lies on none of the eight directions. The signs keep the cell
    // on the board: column 3 goes to 4, column 4 to 3, row 4 to 6, row 5 to 3.
    const GridPoint askew{first.column + (first.column < 4 ? 1 : -1), first.row + (first.row < 5 ? 2 : -2)};

    player.touch(Touch::Down, at(first));
    player.touch(Touch::Move, at(last));
    player.touch(Touch::Move, at(askew));
    // Out of line the outline goes, but the text keeps the last straight selection. Lifting here
    // still finds nothing.
    EXPECT_THAT(player.look().strokes, IsEmpty());
    EXPECT_THAT(player.read(selectionArea), ElementsAre("HAMSTER"));
    player.touch(Touch::Up, at(askew));

    player.touch(Touch::Down, at(first));
    player.touch(Touch::Move, at(last));
    // Deactivating in the middle of a drag drops it, so the Up that follows on the last letter
    // finds nothing.
    player.runtime.deactivate();
    player.touch(Touch::Up, at(last));
    player.tap(at(first));
    EXPECT_THAT(player.look().strokes, IsEmpty());
    EXPECT_THAT(player.read(selectionArea), IsEmpty());
    EXPECT_THAT(player.shown("h"), IsEmpty());
}

TEST(Dragging, AutoSelectTakesAWordWhileTheFingerIsDown) {
    Player player(withSettings({{"autoselect", 1.0}}));
    startDaily(player, {"7", "Pets", "hamster,ham"});
    const auto [first, last] = SeenBoard(player).locate("HAMSTER");
    // HAMSTER has seven letters, so six steps separate its ends and the division gives -1, 0 or 1
    // for each axis.
    const GridPoint step{(last.column - first.column) / 6, (last.row - first.row) / 6};
    // The first pass takes HAM at the third letter and ignores the rest of the movement. In the
    // second HAM is already found, so the drag goes on to HAMSTER, which completes the board
    // before the finger is lifted.
    for (const std::size_t found : {1, 2}) {
        player.touch(Touch::Down, at(first));
        for (int i = 1; i <= 6; ++i)
            player.touch(Touch::Move, at(first.along(step, i)));
        EXPECT_EQ(player.shown("CrossLine").size(), found);
        EXPECT_EQ(player.shown("mcDone").size(), found - 1);
        player.touch(Touch::Up, at(last));
    }
}

TEST(Dragging, AWordListedTwiceIsStruckAtOnceButFoundTwice) {
    Player player;
    // Both entries become DOG. One drag strikes both lines, yet the board counts a single find and
    // goes on until the second drag.
    startDaily(player, {"7", "Pets", "dog,Dog"});
    const auto [first, last] = SeenBoard(player).locate("DOG");
    player.drag(first, last);
    EXPECT_EQ(player.shown("CrossLine").size(), 2U);
    EXPECT_TRUE(player.canPress("btnQuit"));
    player.drag(first, last);
    EXPECT_FALSE(player.canPress("btnQuit"));
}

TEST(Dragging, OfTwoMirroredWordsTheEarlierIsFound) {
    // The letters read CAT one way and TAC the other, so both words match the drag; the order of
    // the list decides.
    Placement placement{{}, {"TAC", "CAT"}};
    std::ranges::copy(std::u32string_view(U"CAT"), placement.letters.begin());
    WordSearch search(placement);
    search.press({0, 0});
    search.enter({0, 2});
    EXPECT_EQ(search.release(), "TAC");
}

TEST(Dragging, OutlinesTakeSevenColoursInTurn) {
    Player player;
    player.press("b4");
    solve(player);
    std::vector<std::uint32_t> colors;
    for (const Sight::Stroke& stroke : player.look().strokes)
        colors.push_back(stroke.color.rgb);
    // Eight are kept to show the first colour coming round again. Were fewer drawn, the padding
    // zeros would fail the match.
    colors.resize(8);
    EXPECT_THAT(colors,
                ElementsAre(0xFF6600, 0x0099FF, 0x99CC00, 0xFF66FF, 0x999999, 0xFFCC00, 0x00CC66, 0xFF6600));
}

TEST(CountDown, RunsToZeroEvenInTheBackgroundAndOnlyAHigherResultIsTheNewBest) {
    Player player;
    startDaily(player, {"7"});
    EXPECT_THAT(player.read(countDownArea), ElementsAre("+1000"));
    // One point goes every half second, so 1000 points are gone after 500 seconds, well within the
    // hour below.
    player.wait(500ms);
    EXPECT_THAT(player.read(countDownArea), ElementsAre("+999"));
    player.runtime.deactivate();
    player.wait(1h);
    EXPECT_THAT(player.read(countDownArea), ElementsAre("+0"));
    player.press("btnQuit");
    // A board left unfinished stores no best.
    EXPECT_EQ(player.saved("wordsearch", "level7"), std::nullopt);

    // 500 leaves the best at 734, but it still counts in the total checked below: 0 + 734 + 500 +
    // 1000 = 2234.
    for (const auto& [points, best] : {std::pair{0, 0.0}, {734, 734.0}, {500, 734.0}, {1000, 1000.0}}) {
        player.back();
        startDaily(player, {"7"});
        finishWith(player, points);
        EXPECT_EQ(player.saved("wordsearch", "level7"), value(best));
        player.back();
    }
    EXPECT_EQ(player.saved("quillmazey", "g1"), value(2234.0));
}

TEST(EndOfBoard, EveryKindOfBoardTakesItsRoad) {
    struct Road {
        // Controls that lead from the start to a board; empty stands for a daily puzzle.
        Texts way;
        double autoSubmit;
        const char* bestKey;
        double best; ///< Negative for none.
        const char* totalKey;
        double total;
        const char* shows;
        Texts onward;
        const char* reaches;
    };
    const Texts ownWord{"b3", "btn2", "btn3", "btn4", "btnPlay"};
    const Texts fromSubmenu{"b1", "btnMenu", "btnNumbers"};
    // The total starts at 100. With autoSubmit 1 the 812 points are added, except on own words,
    // which leave the total alone. With autoSubmit 0 the total stays at 100 and the best, where
    // one is kept, is 1. Numbers boards keep no best. Language 4 gives the keys level50004 and g5.
    const std::vector<Road> roads{
        {{}, 1, "level7", 812, "g1", 912, "OVERALL: 912", {"btnClose2"}, "btnMenu"},
        {{}, 0, "level7", 1, "g1", 100, "Daily puzzles", {}, "btnMenu"},
        {{"b4"}, 1, "level50004", 812, "g5", 912, "OVERALL: 912", {"btnClose2"}, "btnQuit"},
        {{"b4"}, 0, "level50004", 1, "g5", 100, "Next words", {"btnExit"}, "b6"},
        {{"b5"}, 1, "level500000", -1, "numbers", 912, "912", {"btnClose2", "btnNext"}, "btnQuit"},
        {{"b5"}, 0, "level500000", -1, "numbers", 100, "Next numbers", {"btnExit"}, "b6"},
        {fromSubmenu, 0, "level500000", -1, "numbers", 100, "Next numbers", {"btnExit"}, "btnMenu"},
        {ownWord, 1, "level0", 812, "g1", 100, "812", {"btnExit"}, "btnPlay"},
        {ownWord, 0, "level0", 1, "g1", 100, "-", {"btnMenu"}, "btnPlay"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(std::string(road.bestKey) + " showing " + road.shows);
        Player player({.disk = {{"quillmazey", {{"autoSubmit", road.autoSubmit}, {road.totalKey, 100.0}}},
                                {"language", {{"currentLang", 4.0}}}}});
        if (road.way.empty())
            startDaily(player, {"7"});
        for (const std::string& control : road.way)
            player.press(control);
        EXPECT_EQ(player.sees("+1000"), road.autoSubmit == 1);
        // 94 seconds take 188 points at two a second, which leaves 812.
        player.wait(94s);
        solve(player);
        EXPECT_EQ(player.saved("wordsearch", road.bestKey), road.best < 0 ? std::nullopt : value(road.best));

        player.wait(1min); // The clip waits, and the points stand still.
        // The place is looked up once, so the second tap lands on the same spot even if the button
        // has gone by then. It must not add the points again: the total is 912, not 1724.
        const Point btnQ = player.placeOf("btnQ");
        player.tap(btnQ);
        player.wait(100ms);
        player.tap(btnQ);
        player.wait(200ms);
        EXPECT_EQ(player.saved("quillmazey", road.totalKey), value(road.total));
        EXPECT_THAT(player.read(), Contains(road.shows));
        // Only passing the results without points is an offer of an advert.
        EXPECT_EQ(player.phone.takeCalls().size(), road.way.empty() && road.autoSubmit == 0 ? 1U : 0U);
        for (const std::string& control : road.onward)
            player.press(control);
        EXPECT_TRUE(player.canPress(road.reaches));
    }
}

TEST(Appearance, EachButtonStepsItsSettingAndStoresItAtOnce) {
    Player player;
    player.press("b4");
    // Presses the button and reads the store after each press, which shows that the value is
    // written without leaving the board.
    const auto step = [&](const char* button, const char* store, const char* key, int presses) {
        std::vector<double> stored;
        for (int i = 0; i < presses; ++i) {
            player.press(button);
            stored.push_back(std::get<double>(player.saved(store, key).value()));
        }
        return stored;
    };
    EXPECT_EQ(player.saved("wordsearch", "chosenBc"), std::nullopt);
    // The steps build on one another. The background wraps from 16 to 1, the size wraps upwards
    // from 3 to 1, but downwards it starts at the 3 left by btnUp and stops at 1.
    EXPECT_THAT(step("btnBc", "wordsearch", "chosenBc", 3), ElementsAre(15, 16, 1));
    EXPECT_THAT(step("btnMrizka", "quillmazey", "mrizka", 4), ElementsAre(2, 3, 1, 2));
    EXPECT_THAT(step("btnUp", "quillmazey", "currentSize", 4), ElementsAre(3, 1, 2, 3));
    EXPECT_THAT(step("btnDown", "quillmazey", "currentSize", 3), ElementsAre(2, 1, 1));
    // The colour is taken from the store, not fixed here, and then looked for on the letters.
    const Color color{static_cast<std::uint32_t>(step("btnColor", "quillmazey", "customColor", 1).front())};

    // A second player starts from the first one's disk and opens a numbers board, so the settings
    // must outlast a run and hold across kinds of board.
    Player nextRun({.disk = player.storage.disk});
    nextRun.press("b5");
    for (Player* each : {&player, &nextRun}) {
        const Sight sight = each->look();
        EXPECT_THAT(sight.pictures, ElementsAre("backgrounds/01"));
        EXPECT_EQ(std::ranges::count(sight.texts, color, [](const auto& text) { return text.style.color; }),
                  99);
        EXPECT_EQ(each->shown("bcWhite").size(), 1U);
        EXPECT_THAT(each->shown("mrizka"), IsEmpty());
    }
    // This steps mrizka from 2 to 3, where bcWhite is no longer shown.
    player.press("btnMrizka");
    EXPECT_THAT(player.shown("bcWhite"), IsEmpty());
}

TEST(Appearance, AnOwnPuzzlesResultKeepsTheChosenBackground) {
    Player player({.disk = {{"ownwords", {{"f1", "HOUSE"}}}}});
    for (const char* control : {"b3", "btnPlay", "btnBc"})
        player.press(control);
    finishWith(player, 900);
    EXPECT_TRUE(player.canPress("btnAgain"));
    EXPECT_THAT(player.look().pictures, ElementsAre("backgrounds/15"));
}

TEST(Appearance, TheLetterSizeSetsTheTouchAreas) {
    Player player;
    player.press("b4");
    const auto hit = [&](Point point) { return player.runtime.stage.hitTest(point); };
    // The point lies between the centres of two diagonal neighbours. The size starts at 2, where
    // the point belongs to the first cell; at 3 the second cell takes it; the next press wraps to
    // 1, whose smaller areas leave it to neither.
    const Point nearCorner{47, 206};
    EXPECT_EQ(hit(nearCorner), hit(at({0, 0})));
    player.press("btnUp");
    EXPECT_EQ(hit(nearCorner), hit(at({1, 1})));
    player.press("btnUp");
    EXPECT_EQ(hit(nearCorner), nullptr);
}

} // namespace
} // namespace quill::test
