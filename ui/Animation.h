#pragma once

#include "platform/EventLoop.h"

#include <algorithm>
#include <cmath>

namespace quill {

inline constexpr Millis frameLength{16};

/// Calls `show` once a frame with the progress, from 0 at once to 1 on the last frame, then `done`.
inline Timer animate(EventLoop& loop, int frames, std::function<void(double)> show, Action done) {
    show(0);
    auto step = [frames, shown = 1, show = std::move(show), done = std::move(done)]() mutable {
        show(static_cast<double>(shown) / (frames - 1));
        if (++shown == frames)
            done();
    };
    return loop.every(frameLength, std::move(step), frames - 1);
}

/// How far `progress` has come between two of its values, from 0 to 1.
inline double phase(double progress, double from, double to) {
    return std::clamp((progress - from) / (to - from), 0.0, 1.0);
}

inline double easeOut(double t) {
    return 1 - std::pow(1 - t, 3);
}

/// Overshoots a little before it settles.
inline double easeOutBack(double t) {
    return 1 + 2.7 * std::pow(t - 1, 3) + 1.7 * std::pow(t - 1, 2);
}

} // namespace quill
