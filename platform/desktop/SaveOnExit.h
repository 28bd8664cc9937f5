#pragma once

#include "platform/Stores.h"

#include <cstdlib>

namespace quill {

/// When the display goes away, as on logging out, Xlib calls exit() and no destructor of ours runs.
/// While this lives, the stores are saved even then.
class SaveOnExit {
public:
    explicit SaveOnExit(Stores& stores) {
        watched = &stores;
        std::atexit([] {
            if (watched)
                watched->saveAll();
        });
    }
    ~SaveOnExit() { watched = nullptr; }
    SaveOnExit(const SaveOnExit&) = delete;
    SaveOnExit& operator=(const SaveOnExit&) = delete;

private:
    static inline Stores* watched = nullptr;
};

} // namespace quill
