#pragma once

#include "platform/Signal.h"

#include <chrono>
#include <map>
#include <optional>

namespace quill {

using Millis = std::chrono::milliseconds;
using Action = std::function<void()>;

/// Runs events one at a time and keeps the timers. It has no clock of its own: whoever drives it
/// says what time it is.
class EventLoop {
public:
    static constexpr int forever = -1;

    /// Runs one event, then whatever waits for the end of an event.
    void dispatch(const Action& event) const;

    Timer after(Millis delay, Action tick) { return every(delay, std::move(tick), 1); }
    Timer every(Millis period, Action tick, int ticks = forever);

    /// Runs every tick that is due, each as an event at its own time, so a late frame loses none.
    void advanceTo(Millis time);
    Millis now() const { return now_; }
    std::optional<Millis> nextTick();

    Signal<> eventEnded;

private:
    struct Job {
        Millis period;
        int ticksLeft;
        Action tick;
    };

    Millis now_{0};
    std::multimap<Millis, std::weak_ptr<Job>> schedule;
};

} // namespace quill
