#pragma once

#include "app/Codes.h"
#include "platform/TextField.h"
#include "ui/Card.h"

namespace quill {

/// A board's points: 1000 at the start, one fewer every half second, down to 0.
class CountDown : public Card {
public:
    CountDown(EventLoop& loop, Rect frame)
        : Card(frame, theme::dark),
          tf_limit(add<TextField>(bounds(), text(), TextStyle{Font::Bold, 22, theme::gold, Align::Centre})),
          tm(loop.every(
              tickLength, [this] { countDown(); }, startPoints)) {}

    /// Returns the points that are left.
    Points stop() {
        tm.cancel();
        return limit;
    }

private:
    static constexpr int startPoints = 1000;
    static constexpr Millis tickLength{500};

    std::string text() const { return '+' + std::to_string(limit); }
    void countDown() {
        --limit;
        tf_limit.setText(text());
    }

    Points limit = startPoints;
    TextField& tf_limit;
    Timer tm;
};

} // namespace quill
