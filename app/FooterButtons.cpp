/*
 * Gives the main menu's footer buttons their captions and presses: one rates through the shell,
 * one opens the shell's panel of games, and two open links made from the build settings.
 */
#include "app/FooterButtons.h"

#include "app/AppShell.h"
#include "app/StoreLinks.h"

namespace quill {
namespace {

constexpr theme::Look footer = theme::bare(theme::muted);

void openBest(const AppShell& root) {
    root.platform.links.open(marketLink(root.build.otherGameId));
}

void openUs(const AppShell& root) {
    root.platform.links.open(root.build.developerPage);
}

} // namespace

RateButton::RateButton(AppShell& root, Rect frame)
    : Button("btnRateApp", frame, footer, Caption::below("star", "Rate"), [this, &root] { rate(root); }) {
    // Must be settled in the constructor, because MainMenu::addFooter() leaves hidden buttons out
    // when it spaces the row.
    setVisible(!root.sopic.dontshow());
}

void RateButton::rate(AppShell& root) {
    root.rate();
    // The button stays on show as a thank-you, and without a handler a second press cannot open
    // the store again.
    onPress = nullptr;
    setLook(theme::bare(theme::alarm));
    setCaption(Caption::below("heart", "Thanks!"));
}

MoreGamesButton::MoreGamesButton(AppShell& root, Rect frame)
    : Button("btnMoreGames", frame, footer, Caption::below("apps", "More"), [&root] { root.showOur(); }) {}

OtherGameButton::OtherGameButton(AppShell& root, Rect frame)
    : Button("btnOtherGame", frame, footer, Caption::below("play", "Try this"), [&root] { openBest(root); }) {
}

DeveloperPageButton::DeveloperPageButton(AppShell& root, Rect frame)
    : Button("btnAboutUs", frame, footer, Caption::below("globe", "About us"), [&root] { openUs(root); }) {}

} // namespace quill
