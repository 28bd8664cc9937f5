/*
 * Shows the built-in puzzles nine at a time, starting from the stored position. A page button
 * moves `paging`, stores the new position and calls loadNext(), which rebuilds the label, the
 * buttons and the rows from `paging` alone. Each row joins a table record with the player's best
 * result from the game.
 */
#include "archive/OfflineArchive.h"

#include "app/AppShell.h"
#include "game/EntryList.h"
#include "game/GameScreen.h"
#include "platform/Utf8.h"
#include "ui/Header.h"

namespace quill {
namespace {

constexpr std::size_t longestTitle = 20;
constexpr Rect previousArea{10, EntryList::pagingY, 104, 46};
constexpr Rect nextArea{278, EntryList::pagingY, 104, 46};

std::string shownTitle(std::string_view title) {
    // Length and cut go by characters, not bytes, so no letter is split. A title of 21 characters
    // becomes 20 and two dots.
    return utf8::length(title) > longestTitle ? utf8::slice(title, 0, longestTitle) + ".."
                                              : std::string(title);
}

} // namespace

// `paging` is built from `a` and `sopic`, so both must stay declared before it in the class.
OfflineArchive::OfflineArchive(GameScreen& game)
    : game(game), a(archiveTable()), sopic(game.root.stores()), paging(sopic.counter(), a.size()),
      holder(add<EntryList>(game)),
      btnPrev(add<Button>("btnPrev", previousArea, theme::plain, Caption{"left"}, [this] { pageMinus(); })),
      btnNext(add<Button>("btnNext", nextArea, theme::plain, Caption{"right"}, [this] { pagePlus(); })),
      tf_pages(add<TextField>(EntryList::pageLabelArea, "", theme::title.centred())) {
    name = "offline_categories";
    auto& header = add<Header>("Archive");
    header.addButton(Header::Slot::Start, "btnExit", "left", [this] { closeMe(); });
    header.addButton(
        Header::Slot::End, "btnRes", "trophy", [&game, num = puzzlesTotalMode] { game.root.showRes(num); },
        theme::gold);
    loadNext();
}

void OfflineArchive::loadNext() {
    tf_pages.setText(paging.label());
    btnPrev.setVisible(paging.showsPrevious);
    btnNext.setVisible(paging.showsNext);
    // The rows of the page before must go first, as append() would add to them.
    holder.removeEntries();
    for (int row = 0; row < ArchivePaging::pageSize; ++row) {
        const auto index = paging.indexOf(row);
        // A short last page ends here: with 20 puzzles and position 18, rows 0 and 1 are filled
        // and row 2 stops the loop. A negative or fractional position stops at row 0 and leaves
        // the page empty.
        if (!index)
            break;
        addRow(*index);
    }
}

void OfflineArchive::addRow(std::size_t index) {
    const PuzzleRecord& record = a[index];
    // Each id in the table must be a decimal number that fits a LevelCode; value() throws
    // otherwise.
    const LevelCode id = parseDecimal<LevelCode>(record.id).value();
    const Points best = game.checkMap(id);
    // notPlayed is a marker and not a score, so it must be ruled out before `best` is printed.
    const bool played = best != GameScreen::notPlayed;
    holder.append({.id = id,
                   .mapCode = utf8::upper(record.words),
                   .title = utf8::upper(shownTitle(record.title)),
                   .secondLine = played ? "YOUR BEST: " + std::to_string(best) + " POINTS" : "NOT PLAYED YET",
                   .played = played,
                   .index = index});
}

void OfflineArchive::pagePlus() {
    paging.pagePlus();
    // Stored only after the move, so that the archive reopens at the page now shown.
    sopic.setCounter(paging.counter);
    loadNext();
}

void OfflineArchive::pageMinus() {
    paging.pageMinus();
    sopic.setCounter(paging.counter);
    loadNext();
}

void OfflineArchive::closeMe() {
    hide();
    game.root.offlineMode = false;
    // If the game was started in the archive, closing goes on to goMain(). Otherwise hiding the
    // panel just uncovers what lies beneath.
    if (game.root.firstTyp == StartMode::Archive)
        game.goMain();
}

} // namespace quill
