#pragma once

#include "platform/Stage.h"
#include "platform/Stores.h"

namespace quill {

/// The portable heart of the platform. A back end feeds it time, touches and keys, and draws its
/// stage.
struct Runtime {
    explicit Runtime(Storage& storage) : stores(storage, loop), stage(loop) {}

    void activate() {
        loop.dispatch([this] { activated.emit(); });
    }

    /// A phone may end a background application without notice, so everything is saved now.
    void deactivate() {
        stage.losePointer();
        loop.dispatch([this] { deactivated.emit(); });
        stores.saveAll();
    }

    EventLoop loop;
    Stores stores;
    Stage stage;
    Signal<> activated;
    Signal<> deactivated;
};

} // namespace quill
