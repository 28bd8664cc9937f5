#pragma once

#include "platform/Handle.h"

#include <functional>
#include <vector>

namespace quill {

/// A notification from the platform, heard for as long as the listener keeps its handle.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Handle listen(Listener listener) {
        auto held = std::make_shared<Listener>(std::move(listener));
        std::erase_if(listeners, [](const auto& other) { return other.expired(); });
        listeners.push_back(held);
        return Handle(held);
    }

    void emit(Args... args) const {
        const auto present = listeners; // A listener may add another.
        for (const auto& listener : present)
            if (const auto held = listener.lock())
                (*held)(args...);
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners;
};

} // namespace quill
