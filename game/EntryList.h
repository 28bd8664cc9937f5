#pragma once

#include "game/EntryMap.h"

namespace quill {

/// The rows of one page, stacked downwards and masked to the list's area.
class EntryList : public Node {
public:
    static constexpr double rowStep = EntryMap::height + 8;
    static constexpr Rect offlinemask{0, 86, stageArea.width, 9 * rowStep - 1}; ///< The list's area.
    static constexpr double pagingY = 639;
    static constexpr Rect pageLabelArea{120, pagingY, 152, 46};

    explicit EntryList(GameScreen& game) : Node(offlinemask), game(game) { maskToBounds(); }

    EntryMap& append(const EntryMap::Content& content) {
        const double spacerY = rowStep * static_cast<double>(entries.size());
        return *entries.emplace_back(&add<EntryMap>(game, spacerY, content));
    }

    void removeEntries() {
        for (EntryMap* row : std::exchange(entries, {}))
            row->endTimer();
        removeChildren();
    }

private:
    GameScreen& game;
    std::vector<EntryMap*> entries;
};

} // namespace quill
