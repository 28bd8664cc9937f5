#pragma once

#include "ui/MessageCard.h"

namespace quill {

/// Shown in place of the daily list when the puzzle host cannot be reached.
class OfflineNotice : public MessageCard {
public:
    OfflineNotice(Action refresh, Action playOffline)
        : MessageCard({"offline", "No connection",
                       "The daily puzzles can’t be reached just now. The archive plays without a network."},
                      2, 2) {
        addButton("btnRefresh", {"refresh", "Try again"}, std::move(refresh));
        addButton("btnOffline", {"archive", "Open the archive"}, std::move(playOffline));
        add<Button>("btnClose", Rect{frame().width - 56, 8, 48, 48}, theme::bare(theme::muted),
                    Caption{"close"}, [this] { closeOffline(); });
    }

private:
    void closeOffline() { hide(); }
};

} // namespace quill
