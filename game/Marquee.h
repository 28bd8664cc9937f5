#pragma once

#include "platform/Utf8.h"

namespace quill {

/// Slides a window along a title that is too long for its row.
class Marquee {
public:
    explicit Marquee(std::string title) : word(std::move(title)), length(utf8::length(word)) {}

    bool isNeeded() const { return length > firstWindow + 1; }

    /// The text to show on this tick.
    std::string spell() {
        std::string window = utf8::slice(word, init_pos++, step++);
        if (step > length) {
            step = firstWindow;
            init_pos = 0;
        }
        return window;
    }

private:
    static constexpr std::size_t firstWindow = 20;

    std::string word;
    std::size_t length;
    std::size_t init_pos = 0;       ///< Where the window starts.
    std::size_t step = firstWindow; ///< How long it is; it grows as it moves.
};

} // namespace quill
