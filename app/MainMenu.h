/*
 * Shows the game's choices and passes the pressed one to the shell.
 */
#pragma once

#include "app/Codes.h"
#include "ui/Button.h"
#include "ui/Panel.h"

namespace quill {

class AppShell;

class MainMenu : public Panel {
public:
    explicit MainMenu(AppShell& root);

private:
    // Makes the button alone; its icon and text are the caller's to add.
    Button& addChoice(StartMode num, Rect frame, const theme::Look& look);
    void addFooter();

    AppShell& root;
};

} // namespace quill
