#pragma once

#include "ui/Button.h"

namespace quill {

class AppShell;

/// Rates the game in one press. Once the game is rated, it is no longer shown.
class RateButton : public Button {
public:
    RateButton(AppShell& root, Rect frame);

private:
    void rate(AppShell& root);
};

class MoreGamesButton : public Button {
public:
    MoreGamesButton(AppShell& root, Rect frame);
};

class OtherGameButton : public Button {
public:
    OtherGameButton(AppShell& root, Rect frame);
};

class DeveloperPageButton : public Button {
public:
    DeveloperPageButton(AppShell& root, Rect frame);
};

} // namespace quill
