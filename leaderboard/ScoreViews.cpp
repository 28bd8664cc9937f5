/*
 * Shows the score tables under three tabs. The constructor lays out the panel and may request the
 * all-time table; later a tab goes through chooseTab, which clears the rows and requests anew. The
 * answer reaches onResLoad, which fills the holder with Entry rows or a message.
 */
#include "leaderboard/ScoreViews.h"

#include "app/AppShell.h"
#include "leaderboard/Entry.h"
#include "platform/Utf8.h"
#include "ui/Badge.h"
#include "ui/Header.h"
#include "ui/LoadingMark.h"
#include "ui/Tab.h"

namespace quill {
namespace {

constexpr Rect bannerArea{0, Header::height, stageArea.width, 36};
constexpr Rect boardNameArea{54, 66, 318, 24};
constexpr Rect firstTab{12, 122, 118, 44};
// Tabs are 118 wide, so they stand 7 apart, at 12, 137 and 262.
constexpr double tabStep = 125;
constexpr int rowsInView = 12;
// 12 rows of 42 make 504, room for the 12 standings that ScoreBook returns at most.
constexpr Rect holderArea{0, 184, stageArea.width, rowsInView* Entry::height};

// Negative modes are tested first and take the puzzle's own title. A mode that is neither numbers
// nor a language falls through to the daily and archive total.
std::string boardName(const AppShell& root) {
    const LeaderboardMode mode = root.gameMode;
    if (mode < 0)
        return root.puzzleTitle;
    if (mode == numbersMode)
        return "NUMBERS TOTAL";
    for (LanguageIndex index = 1; index <= languageCount; ++index)
        if (mode == languageMode(index))
            return utf8::upper(languageAt(index).name) + " TOTAL";
    return "DAILY AND ARCHIVE TOTAL";
}

} // namespace

ScoreViews::ScoreViews(AppShell& root)
    : root(root), holder(add<Node>(holderArea)),
      mcLoading(add<LoadingMark>(root.loop(), holderArea.centre() + Point{0, -60}, "Loading scores…")) {
    // Rows beyond the holder's area are clipped.
    holder.maskToBounds();
    add<Header>("Leaderboard").addButton(Header::Slot::End, "btnClose", "close", [&root] {
        root.closeLeaderboard();
    });
    add<Box>(bannerArea, theme::ink);
    add<Icon>(Point{35, boardNameArea.centre().y}, "trophy", theme::gold, 22);
    add<TextField>(boardNameArea, boardName(root), TextStyle{Font::Bold, 15, theme::gold});
    // The order must match Datum, whose values chooseTab uses as indexes into this array.
    tabs = {&add<Tab>("btn1", firstTab, "All time", [this] { loadAll(); }),
            &add<Tab>("btn2", firstTab.moved(tabStep, 0), "Today", [this] { loadToday(); }),
            &add<Tab>("btn3", firstTab.moved(2 * tabStep, 0), "Yesterday", [this] { loadYesterday(); })};
    tabs.front()->setChosen(true);
    if (root.gameMode != 0)
        loadTable(root.gameMode, Datum::AllTime);
}

void ScoreViews::chooseTab(Datum datum) {
    for (Tab* tab : tabs)
        tab->setChosen(tab == tabs.at(static_cast<std::size_t>(datum)));
    // onResLoad places its rows from the top again, so old rows left here would lie under the new
    // ones.
    removeEntries();
    mcLoading.start();
    loadTable(root.gameMode, datum);
}

void ScoreViews::loadTable(LeaderboardMode mode, Datum datum) {
    FormFields query{{"gameid", std::to_string(root.gameID)}, {"mod", std::to_string(mode)}};
    // The host takes 1 for today and 2 for yesterday, which are Datum's own values. All-time is
    // asked for by leaving the field out.
    if (datum != Datum::AllTime)
        query.emplace_back("datum", std::to_string(static_cast<int>(datum)));
    const std::string url = root.build.scoreHost + "/loadAir.php?" + encodeForm(query);
    myLoaderRes = root.platform.http.send({url}, [this](const HttpResult& body) {
        if (body)
            onResLoad(*body);
    });
}

void ScoreViews::onResLoad(const std::string& body) {
    const auto reply = FormReply::parse(body);

    mcLoading.stop();
    // Counts only the rows that are added, so an incomplete one takes neither a rank nor space: if
    // the second of three lacks its score, the third gets rank 2 at y 42.
    int counter = 1;
    double spacerY = 0;
    for (int i = 0; reply && i < reply->cant(); ++i) {
        const auto nick = reply->value("nick", i);
        const auto score = reply->value("score", i);
        if (nick && score)
            spacerY += holder.add<Entry>(spacerY, counter++, *nick, *score).frame().height;
    }
    // Still 1 means that no row was added. The message tells a readable reply from one that could
    // not be parsed.
    if (counter == 1) {
        holder.add<Medal>(Point{196, 140}, "trophy");
        holder.add<TextField>(Rect{20, 188, 352, 28},
                              reply ? "No scores here yet" : "The scores could not be read",
                              theme::title.centred());
    }
}

} // namespace quill
