/*
 * Fetches one page of puzzles at a time and turns the reply into rows. The paging object holds the
 * offset and decides which buttons show; a turn of the page empties the list and sends a new
 * request. A good reply fills the rows and updates the paging, while a failed or unreadable one
 * switches to the offline notice.
 */
#include "game/DailyList.h"

#include "app/AppShell.h"
#include "game/EntryList.h"
#include "game/GameScreen.h"
#include "game/ListState.h"
#include "game/OfflineNotice.h"
#include "platform/Decimal.h"
#include "platform/Utf8.h"
#include "ui/LoadingMark.h"

namespace quill {
namespace {

using Move = DailyPaging::Move;

struct PagingButton {
    Move move;
    const char* name;
    const char* icon;
    double x;
};

constexpr auto pagingLayout = std::to_array<PagingButton>({
    {Move::First, "btnPrev1", "first", 10},
    {Move::Previous, "btnPrev", "left", 66},
    {Move::Next, "btnNext", "right", 278},
    {Move::Jump, "btnNext5", "forward", 334},
});

constexpr Rect buttonAt(double x) {
    return {x, EntryList::pagingY, 48, 46};
}

/// The rows there are to scroll through while the host is out of reach.
constexpr int offline_count = 0;
constexpr double posY = EntryList::offlinemask.y;

} // namespace

DailyList::DailyList(GameScreen& game, ListState& list)
    : game(game), paging(game.sopic_words.page()), holder(add<EntryList>(game)),
      info(add<ListInfo>(game.root.loop(), stageArea.centre(), "Loading puzzles…")),
      tf_pages(add<TextField>(EntryList::pageLabelArea, "", theme::title.centred())),
      mcOffline(add<OfflineNotice>([this] { refresh(); }, [&list] { list.playOffline(); })),
      scrollButtons(add<Node>()) {
    mcOffline.hide();
    scrollButtons.hide();
    scrollButtons.add<Button>("btnUp", buttonAt(144), theme::plain, Caption{"up"}, [this] { moveUp(); });
    scrollButtons.add<Button>("btnDown", buttonAt(200), theme::plain, Caption{"down"},
                              [this] { moveDown(); });
    for (const PagingButton& button : pagingLayout)
        pagingButtons.emplace_back(button.move, &add<Button>(button.name, buttonAt(button.x), theme::plain,
                                                             Caption{button.icon},
                                                             [this, move = button.move] { setPage(move); }));
    // No total is known yet, so Next and Jump stay hidden until the first reply. The buttons that
    // lead back show at once if the list opens past offset 0.
    showPagingButtons();
    // The random name keeps caches from answering a visit's first request.
    request("&rand" + decimal(game.root.platform.random.uniform()));
}

// The page is sent as the offset of its first row, so the third page asks for s=18.
void DailyList::request(const std::string& suffix) {
    const AppShell& root = game.root;
    const std::string url =
        root.build.puzzleHost + "/loadLexiGroveNew.php?s=" + std::to_string(paging.page());
    myLoaderRes = root.platform.http.send({url + suffix}, [this](const HttpResult& body) {
        if (!body)
            errorHandler();
        else if (game.root.firstTyp == StartMode::Daily)
            onResLoad(*body);
    });
}

void DailyList::loadEntries() {
    holder.removeEntries();
    info.start();
    scrollButtons.hide();
    request("");
}

void DailyList::onResLoad(const std::string& body) {
    const auto reply = DailyPage::read(body);
    if (!reply) {
        errorHandler();
        return;
    }
    // Old rows go only once the reply has proved readable.
    holder.removeEntries();
    info.stop();
    for (const DailyPage::Row& row : reply->rows)
        addRow(row);
    // Storing the offset here, not when the page is turned, means that a page that failed to load
    // is not the one reopened next time.
    game.sopic_words.setPage(paging.page());
    // The label and the buttons below read the new total, so this comes first.
    paging.replied(reply->total);
    tf_pages.setText(paging.label());
    showPagingButtons();
}

void DailyList::addRow(const DailyPage::Row& row) {
    game.sopic_words.saveCategory(row.idAsSent, row.category, row.mapcode);
    const Points best = game.checkMap(row.id);
    const bool played = best != GameScreen::notPlayed;
    std::string secondLine = row.datum;
    // A best of 1 only marks a board that was played without points.
    if (played && game.root.sopic.autoSubmit() == AutoSubmit::On)
        secondLine += " | YOUR BEST: " + std::to_string(best > 1 ? best : 0) + " POINTS";
    // The index is the row's place in the reply, so dropped rows leave gaps in the colours: rows
    // 0, 1 and 3 take the first, second and fourth background.
    holder.append({row.id, row.mapcode, utf8::upper(row.category), secondLine, played, row.index})
        .startTimer();
}

// Once paging has failed it offers no move, which hides the paging buttons and leaves their strip
// to the scroll buttons. Nothing in the paging object undoes this; trying again takes a new list.
void DailyList::errorHandler() {
    info.stop();
    paging.failed();
    showPagingButtons();
    mcOffline.show();
    scrollButtons.show();
    tf_pages.setText("");
}

void DailyList::refresh() {
    // Entering List directly would do nothing, as it is the current state. Going through Exit
    // builds a fresh list and destroys this one, so nothing here may run after the call.
    game.enter(GameScreen::State::Exit);
}

void DailyList::setPage(Move move) {
    // turn() refuses while an earlier page is still on its way, so quick taps cannot skip pages.
    if (!paging.turn(move))
        return;
    showPagingButtons();
    loadEntries();
}

void DailyList::showPagingButtons() {
    for (const auto& [move, button] : pagingButtons)
        button->setVisible(paging.offers(move));
}

void DailyList::moveUp() {
    countClick = std::max(0, countClick - 1);
    if (holder.frame().y < posY)
        holder.moveTo({0, holder.frame().y + EntryList::rowStep});
}

void DailyList::moveDown() {
    if (countClick >= offline_count - DailyPaging::pageSize)
        return;
    ++countClick;
    holder.moveTo({0, holder.frame().y - EntryList::rowStep});
}

} // namespace quill
