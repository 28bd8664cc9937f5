#pragma once

#include "platform/Node.h"

namespace quill {

/// Three hopping tiles over a line of text. They come to rest after a few seconds, since the mark
/// may stay for good and a waiting screen should need no frames.
class LoadingMark : public Node {
public:
    LoadingMark(EventLoop& loop, Point centre, const std::string& text);

    /// Shows the mark, hopping anew.
    void start();
    void stop();

private:
    void paint(Canvas& canvas) const override;

    EventLoop& loop;
    Timer hopping;
    int beat = 0;
};

} // namespace quill
