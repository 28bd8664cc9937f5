#pragma once

#include "platform/Node.h"
#include "ui/Theme.h"

namespace quill {

/// Fills the window around the stage, hiding whatever reaches out of it.
class Cover : public Node {
private:
    void paint(Canvas& canvas) const override {
        constexpr double reach = 20000;
        constexpr Rect all = stageArea.inset(-reach);
        for (const Rect side : {Rect{all.x, all.y, reach, all.height}, Rect{all.x, all.y, all.width, reach},
                                Rect{stageArea.right(), all.y, reach, all.height},
                                Rect{all.x, stageArea.bottom(), all.width, reach}})
            canvas.fill(side, theme::night, 0);
    }
};

} // namespace quill
