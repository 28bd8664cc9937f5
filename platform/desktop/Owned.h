#pragma once

#include <memory>

namespace quill {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library, to be freed by `release`.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

} // namespace quill
