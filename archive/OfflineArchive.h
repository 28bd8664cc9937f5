#pragma once

#include "archive/ArchivePaging.h"
#include "archive/ArchiveStore.h"
#include "data/ArchiveTable.h"
#include "ui/Panel.h"

namespace quill {

class EntryList;
class GameScreen;
class TextField;

/// Pages through the built-in puzzles. It lies over the daily list and needs no network.
class OfflineArchive : public Panel {
public:
    explicit OfflineArchive(GameScreen& game);

private:
    void loadNext();
    void addRow(std::size_t index);
    void pagePlus();
    void pageMinus();
    void closeMe();

    GameScreen& game;
    const ArchiveTable& a; ///< The puzzles.
    ArchiveStore sopic;    ///< Keeps the position across runs.
    ArchivePaging paging;
    EntryList& holder;
    Node& btnPrev;
    Node& btnNext;
    TextField& tf_pages;
};

} // namespace quill
