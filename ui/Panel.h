#pragma once

#include "platform/Drawables.h"
#include "ui/Theme.h"

namespace quill {

/// A surface that keeps touches and typing from whatever it covers.
class Panel : public Box {
public:
    explicit Panel(Color color = theme::paper, Rect frame = stageArea) : Box(frame, color) { blockTouches(); }

protected:
    bool keyDown(const KeyPress& press) override { return press.isTyping(); }
};

} // namespace quill
