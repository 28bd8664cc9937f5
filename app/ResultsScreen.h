#pragma once

#include "leaderboard/ShareButtons.h"
#include "ui/Panel.h"

namespace quill {

/// What lies beneath the submit form after a board. The form leaves its upper part open, so that
/// the total can be shared from here.
class ResultsScreen : public Panel {
public:
    explicit ResultsScreen(AppShell& root) : Panel(theme::ink) { add<ShareScoreButton>(root, shareArea); }

private:
    static constexpr Rect shareArea{12, 170, 80, 58};
};

} // namespace quill
