#pragma once

#include "app/SettingsStore.h"
#include "ui/Switch.h"

namespace quill {

// The two switches stand on the settings screen and in the game's submenu.

class SubmitSwitch : public Switch {
public:
    SubmitSwitch(SettingsStore& sopic, Rect frame);

private:
    void setSubmit(SettingsStore& sopic);
};

class AutoSelectSwitch : public Switch {
public:
    AutoSelectSwitch(SettingsStore& sopic, Rect frame);

private:
    void setAuto(SettingsStore& sopic);
};

} // namespace quill
