#pragma once

#include "app/Codes.h"
#include "platform/Stores.h"

namespace quill {

/// The store "wordsearch": best points, the daily list's page, and the board's background.
class ProgressStore {
public:
    explicit ProgressStore(Stores& stores);

    /// 0 when there is none.
    Points best(LevelCode code) const;
    /// Keeps the points if they are not lower than the best.
    void saveGame(LevelCode code, Points points);
    /// Records a listed daily puzzle, the first time it is seen.
    void saveCategory(const std::string& id, const std::string& title, const std::string& words);

    /// The offset of the daily list's first row.
    std::int64_t page() const;
    /// Not flushed.
    void setPage(std::int64_t offset) { store.writeWhole("page", offset); }

    int chosenBc() const;
    void setChosenBc(int face);

    /// True once in the life of a store.
    bool claimArchiveTip() { return store.writeDefault("offlined", 1.0); }

private:
    LocalStore& store;
};

} // namespace quill
