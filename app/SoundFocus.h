#pragma once

#include "platform/Platform.h"

namespace quill {

/// Silences the game while it is in the background.
class SoundFocus {
public:
    explicit SoundFocus(const Platform& platform)
        : lifecycle(platform.lifecycle),
          onDeactivation(platform.runtime.deactivated.listen([this] { deactivateHandler(); })),
          onActivation(platform.runtime.activated.listen([this] { activateHandler(); })) {}

private:
    void deactivateHandler() {
        origSound = audio;
        lifecycle.setVolume(0);
    }

    void activateHandler() {
        audio = origSound;
        if (audio)
            lifecycle.setVolume(1);
    }

    Lifecycle& lifecycle;
    bool audio = true;
    bool origSound = true; ///< `audio`, remembered while the game is inactive.
    Handle onDeactivation;
    Handle onActivation;
};

} // namespace quill
