/*
 * Keeps timers sorted by due time and runs them as events whenever the driver advances the clock.
 */
#include "platform/EventLoop.h"

namespace quill {

void EventLoop::dispatch(const Action& event) const {
    event();
    eventEnded.emit();
}

Timer EventLoop::every(Millis period, Action tick, int ticks) {
    auto job = std::make_shared<Job>(Job{period, ticks, std::move(tick)});
    schedule.emplace(now_ + period, job);
    return Timer(job);
}

void EventLoop::advanceTo(Millis time) {
    for (auto due = nextTick(); due && *due <= time; due = nextTick()) {
        // nextTick() has just cleared expired entries from the front, so lock() succeeds. Holding
        // the job here keeps its callback alive even if the tick drops its own timer.
        const auto job = schedule.begin()->second.lock();
        schedule.erase(schedule.begin());
        now_ = *due;
        // A job with one tick left counts down to 0 and is not scheduled again; forever skips the
        // countdown.
        if (job->ticksLeft == forever || --job->ticksLeft > 0)
            schedule.emplace(now_ + job->period, job);
        dispatch(job->tick);
    }
    now_ = std::max(now_, time);
}

std::optional<Millis> EventLoop::nextTick() {
    while (!schedule.empty() && schedule.begin()->second.expired())
        schedule.erase(schedule.begin());
    if (schedule.empty())
        return std::nullopt;
    return schedule.begin()->first;
}

} // namespace quill
