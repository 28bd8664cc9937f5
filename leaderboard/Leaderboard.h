#pragma once

#include "app/Codes.h"
#include "platform/Node.h"

namespace quill {

class AppShell;
class SubmitForm;

/// The leaderboard overlay: the submit form, which turns into the views once its score is posted.
class Leaderboard : public Node {
public:
    /// Where the root puts the overlay. It fills the stage there.
    static constexpr double shownScale = 0.85;
    static constexpr double shownX = -5;

    explicit Leaderboard(AppShell& root);

    /// `overall` is the line that names the total on offer.
    void showForm(const std::string& overall);
    void showViews();

    /// Posts the score, and decides which table the views will show.
    void submitResult(Points total, const std::string& nickname);

private:
    void handleLoadSuccessful() { redirect(); }
    void handleLoadError();
    void redirect() { showViews(); }

    AppShell& root;
    Node& art; ///< Undoes the overlay's placing, so that both faces are laid out in stage units.
    SubmitForm* form = nullptr;
    Request posting;
};

} // namespace quill
