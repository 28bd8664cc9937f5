#pragma once

#include "ui/Choice.h"

namespace quill {

/// A choice that is on or off. Its owner decides what a press does, and sets the face.
class Switch : public Choice {
public:
    Switch(std::string name, Rect frame, const Content& content, Action onPress);

    bool isOn() const { return on; }
    void setOn(bool value);

private:
    Node& toggle;
    bool on = false;
};

} // namespace quill
