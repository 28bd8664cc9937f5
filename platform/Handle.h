#pragma once

#include <memory>
#include <utility>

namespace quill {

/// Keeps a callback alive. Services hold their callbacks weakly, so one whose handle was dropped,
/// cancelled or replaced never runs again.
class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<void> callback) : callback(std::move(callback)) {}
    Handle(Handle&&) = default;
    Handle& operator=(Handle&&) = default;

    void cancel() { callback.reset(); }
    explicit operator bool() const { return callback != nullptr; }

private:
    std::shared_ptr<void> callback;
};

using Timer = Handle;
using Request = Handle;

} // namespace quill
