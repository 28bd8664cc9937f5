#pragma once

#include "game/DailyPage.h"
#include "game/DailyPaging.h"
#include "platform/Node.h"

namespace quill {

class EntryList;
class GameScreen;
class ListState;
class LoadingMark;
class TextField;

using ListInfo = LoadingMark;

/// The puzzle host's puzzles, nine to a page, opening at the page last shown.
class DailyList : public Node {
public:
    DailyList(GameScreen& game, ListState& list);

private:
    void request(const std::string& suffix);
    void loadEntries();
    void onResLoad(const std::string& body);
    void addRow(const DailyPage::Row& row);
    void errorHandler();
    void refresh();
    void setPage(DailyPaging::Move move);
    void showPagingButtons();
    void moveUp();
    void moveDown();

    GameScreen& game;
    DailyPaging paging;
    EntryList& holder;
    ListInfo& info;
    TextField& tf_pages;
    Node& mcOffline;
    Node& scrollButtons;
    std::vector<std::pair<DailyPaging::Move, Node*>> pagingButtons;
    int countClick = 0;  ///< Rows scrolled past.
    Request myLoaderRes; ///< A new request abandons the one before.
};

} // namespace quill
