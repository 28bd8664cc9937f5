/*
 * Drives the puzzle archive through a simulated player: it seeds the stored position, presses
 * controls, and reads back the page label, the rows and the paging buttons. The position is a row
 * offset with nine rows to a page, and the store keeps it as a double. Rows used in the later
 * tests are looked up in the table itself, so those tests follow the data when titles or ids
 * change.
 */
#include "tests/support/Testing.h"

#include "archive/ArchivePaging.h"
#include "data/ArchiveTable.h"

namespace quill::test {
namespace {

Start atPosition(double counter) {
    return {.disk = {{"wordsearchoffline", {{"counter", counter}}}}};
}

// The label is position / 9 + 1, not rounded: 5 gives 1.5555555555555556, and stepping back from
// there stores -4, which shows no rows. The table has 2066 rows, so offset 2061 leaves five on
// page 230. Next is open on that page when it is reached backwards from 2070, but closed when it
// is reached forwards.
TEST(Archive, OpensAtItsStoredPositionWhateverThatIs) {
    struct Case {
        double position;
        Texts presses;
        const char* label;
        int rows;
        bool previous;
        bool next;
        double stored;
    };
    const std::vector<Case> cases{
        {0, {}, "1/230", 9, false, true, 0},
        {0, {"btnNext"}, "2/230", 9, true, true, 9},
        {9, {"btnPrev"}, "1/230", 9, false, true, 0},
        {2052, {"btnNext"}, "230/230", 5, true, false, 2061},
        {2070, {}, "231/230", 0, true, false, 2070},
        {2070, {"btnPrev"}, "230/230", 5, true, true, 2061},
        {5, {}, "1.5555555555555556/230", 9, true, true, 5},
        {5, {"btnPrev"}, "0.5555555555555556/230", 0, false, true, -4},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.label);
        Player player(atPosition(each.position));
        player.press("b2");
        for (const std::string& control : each.presses)
            player.press(control);
        EXPECT_THAT(player.read(), Contains(each.label));
        EXPECT_EQ(std::ranges::count(player.read(), "NOT PLAYED YET"), each.rows);
        EXPECT_EQ(player.canPress("btnPrev"), each.previous);
        EXPECT_EQ(player.canPress("btnNext"), each.next);
        EXPECT_EQ(player.saved("wordsearchoffline", "counter"), value(each.stored));
    }
    EXPECT_TRUE(ArchivePaging(9, 19).showsNext); // A last page of one row is reached.
    EXPECT_FALSE(ArchivePaging(9, 18).showsNext);
}

TEST(Archive, ReopensAfterABoardWithItsNewBestUntilItIsClosed) {
    // Index 10 lies on the second page, which opens at offset 9.
    const std::string row = "row" + std::string(archiveTable()[10].id);
    Player player(atPosition(9));
    for (const std::string& control : Texts{"b1", "btnMenu", "btnOffline", row + "/btn", "btnQuit"})
        player.press(control);
    // Quitting the board led back to the archive, not to the daily list, which has btnMenu.
    EXPECT_FALSE(player.canPress("btnMenu"));
    player.press(row + "/btn");
    finishWith(player, 1);
    player.press("btnClose2");
    EXPECT_THAT(player.read(), IsSupersetOf({"2/230", "YOUR BEST: 1 POINTS"}));
    EXPECT_EQ(player.shown(row + "/done").size(), 1U);

    // Once the archive is closed with btnExit, b1 leads to the daily list again.
    for (const char* control : {"btnExit", "btnMenu", "btnExit", "b2", "btnExit", "b1"})
        player.press(control);
    EXPECT_TRUE(player.canPress("btnMenu"));
}

TEST(Archive, CutsTitlesAfterTwentyCharacters) {
    const ArchiveTable& table = archiveTable();
    for (const std::size_t length : {20, 21}) {
        const auto row =
            std::ranges::find(table, length, [](const PuzzleRecord& r) { return r.title.size(); });
        ASSERT_NE(row, table.end());
        // The row's own index as the position makes it the first row of the page.
        Player player(atPosition(static_cast<double>(row - table.begin())));
        player.press("b2");
        player.wait(2s);
        EXPECT_TRUE(player.sees(std::string(row->title.substr(0, 20)) + (length > 20 ? ".." : "")));
    }
}

} // namespace
} // namespace quill::test
