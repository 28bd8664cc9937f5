/*
 * Builds the daily list and the layers over it, and moves between them by showing and hiding nodes
 * that all exist from the start. The header's button and the submenu's choices call in here, and
 * boards are started through the game screen. Whether the archive is open is also kept in the
 * shell's offlineMode, so a list built later opens the same way.
 */
#include "game/ListState.h"

#include "app/AppShell.h"
#include "archive/OfflineArchive.h"
#include "game/DailyList.h"
#include "game/GameScreen.h"
#include "game/SubMenu.h"
#include "game/WordEditor.h"
#include "ui/Header.h"
#include "ui/Tip.h"

namespace quill {
namespace {

// Both tips fit into gaps of the list, and hide none of it.
constexpr Rect menuTipArea{208, 59, 170, 23};
constexpr Rect archiveTipArea{32, 611, 328, 23};

} // namespace

ListState::ListState(GameScreen& game) : game(game) {
    AppShell& root = game.root;
    auto& header = add<Header>("Daily puzzles");
    header.addButton(Header::Slot::Start, "btnExit", "left", [&game] { game.goMain(); });
    header.addButton(
        Header::Slot::BeforeEnd, "btnRes", "trophy", [&root, num = puzzlesTotalMode] { root.showRes(num); },
        theme::gold);
    btnMenu = &header.addButton(Header::Slot::End, "btnMenu", "menu", [this] { openMenu(); });
    add<DailyList>(game, *this);

    mcInfoMenu = &add<Tip>(menuTipArea, "More ways to play", "up");
    mcInfoMenu->setVisible(root.sopic.claimMenuTip());
    infoOfflline = &add<Tip>(archiveTipArea, "No signal? The archive in the menu plays offline", "archive");
    infoOfflline->setVisible(game.sopic_words.claimArchiveTip());

    subMenu = &add<SubMenu>(game, *this);
    subMenu->hide();
    offline_categories = &add<OfflineArchive>(game);
    offline_categories->setVisible(root.offlineMode);
    editor = &add<WordEditor>(game, *this);
    editor->hide();

    // This comes last because both calls use the menu button, the submenu, the archive tip, the
    // archive and the editor, which must all have been added.
    if (root.firstTyp == StartMode::Archive)
        playOffline();
    else if (root.firstTyp == StartMode::Editor)
        goEditor();
}

void ListState::openMenu() {
    showSubMenu(!subMenu->visible());
    mcInfoMenu->hide();
}

// Every change to the submenu goes through here once the list is built, so that the button's
// caption matches what a press will do.
void ListState::showSubMenu(bool shown) {
    subMenu->setVisible(shown);
    btnMenu->setCaption({shown ? "close" : "menu"});
}

void ListState::playOffline() {
    showSubMenu(false);
    offline_categories->show();
    infoOfflline->hide();
    game.root.offlineMode = true;
}

void ListState::goEditor() {
    showSubMenu(false);
    editor->show();
}

void ListState::closeEditor() {
    editor->hide();
    // A visit that began in the editor goes back to the main screen, not to the daily list behind
    // it.
    if (game.root.firstTyp == StartMode::Editor)
        game.goMain();
}

// An open submenu takes the first press for itself. The next press leaves the screen, even from
// the archive, and clears offlineMode so that the archive is not shown at the next visit.
void ListState::goBack() {
    if (subMenu->visible()) {
        showSubMenu(false);
        return;
    }
    if (offline_categories->visible())
        game.root.offlineMode = false;
    game.goMain();
}

} // namespace quill
