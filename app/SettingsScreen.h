/*
 * Declares the settings panel, which is complete once its constructor has run.
 */
#pragma once

#include "ui/Panel.h"

namespace quill {

class AppShell;

class SettingsScreen : public Panel {
public:
    explicit SettingsScreen(AppShell& root);
};

} // namespace quill
