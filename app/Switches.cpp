/*
 * Two switches that show a stored setting and flip it. A press decides from the store, not from
 * what the switch shows, so a switch standing in two places cannot act on an outdated state.
 */
#include "app/Switches.h"

namespace quill {

SubmitSwitch::SubmitSwitch(SettingsStore& sopic, Rect frame)
    : Switch("btnSub", frame, {"clock", theme::coral, "Submit scores", "Play for points and the leaderboard"},
             [this, &sopic] { setSubmit(sopic); }) {
    setOn(sopic.autoSubmit() != AutoSubmit::Off);
}

void SubmitSwitch::setSubmit(SettingsStore& sopic) {
    // A stored value that is neither On nor Off, say 5, is shown as on; the first press leaves it
    // on and stores On.
    setOn(sopic.autoSubmit() != AutoSubmit::On);
    sopic.setAutoSubmit(isOn() ? AutoSubmit::On : AutoSubmit::Off);
}

AutoSelectSwitch::AutoSelectSwitch(SettingsStore& sopic, Rect frame)
    : Switch("btnAuto", frame, {"wand", theme::blue, "Auto-select", "Words count before you let go"},
             [this, &sopic] { setAuto(sopic); }) {
    setOn(sopic.autoselect() == AutoSelect::On);
}

void AutoSelectSwitch::setAuto(SettingsStore& sopic) {
    // Here such a value is shown as off, and the first press stores Off.
    setOn(sopic.autoselect() == AutoSelect::Off);
    sopic.setAutoselect(isOn() ? AutoSelect::On : AutoSelect::Off);
}

} // namespace quill
