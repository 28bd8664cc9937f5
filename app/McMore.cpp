/*
 * Frames the list of other games with buttons to refresh and close it. The close buttons start
 * without a handler and get one from a timer, and closing waits on a second timer before the shell
 * discards the panel. A tab chosen in the list comes back here too, to loadMore().
 */
#include "app/McMore.h"

#include "app/AppShell.h"
#include "app/MoreGamesList.h"
#include "ui/Header.h"

namespace quill {
namespace {

constexpr Millis armingDelay{500};
constexpr Millis closingDelay{250};
/// Clear of the more-games button, whose finger may still be down.
constexpr Rect closeArea{244, 630, 136, 52};

} // namespace

McMore::McMore(AppShell& root) : root(root) {
    auto& header = add<Header>("More games");
    header.addButton(Header::Slot::BeforeEnd, "btnMore", "refresh", [this] { loadMore(); });
    btnClose = &header.addButton(Header::Slot::End, "btnClose", "close", nullptr);
    btnClose2 = &add<Button>("btnClose2", closeArea, theme::action, Caption{.text = "Done"}, nullptr);
    tm = root.loop().after(armingDelay, [this] { initButtons(); });
    loadMore();
}

void McMore::loadMore() {
    discard(list);
    list = &add<MoreGamesList>(root, *this);
}

void McMore::initButtons() {
    btnClose->onRelease = btnClose2->onRelease = [this] { closeMore(); };
}

void McMore::closeMore() {
    // Further presses during the delay must not start it afresh.
    if (!closing)
        closing = root.loop().after(closingDelay, [this] { root.closeOur(); });
}

} // namespace quill
