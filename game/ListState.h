#pragma once

#include "ui/Panel.h"

namespace quill {

class Button;
class GameScreen;

/// The game screen between boards: the daily list, with the submenu, the archive and the word
/// editor over it.
class ListState : public Panel {
public:
    explicit ListState(GameScreen& game);

    void playOffline();
    void goEditor();
    void closeEditor();
    void goBack();

private:
    void openMenu();
    void showSubMenu(bool shown);

    GameScreen& game;
    Button* btnMenu;
    Node* mcInfoMenu;   ///< The first visit's tip about the submenu.
    Node* infoOfflline; ///< The first visit's tip about the archive.
    Node* subMenu;
    Node* offline_categories; ///< The archive.
    Node* editor;
};

} // namespace quill
