#pragma once

#include "platform/Node.h"

namespace quill {

/// The game's name in letter tiles on a dark sky: the intro, and at its end the top of the main menu.
class TitleArt : public Node {
public:
    /// From 0, a dark stage, to 1, the finished title.
    void setProgress(double value) { update(progress, value); }

private:
    void paint(Canvas& canvas) const override;
    void paintTiles(Canvas& canvas) const;

    double progress = 1;
};

} // namespace quill
