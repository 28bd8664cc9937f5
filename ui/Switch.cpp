/*
 * Draws a toggle at the right end of a choice. The constructor places just an empty node, so the
 * face appears with the first setOn, which rebuilds it on every call.
 */
#include "ui/Switch.h"

#include "platform/Drawables.h"
#include "platform/TextField.h"

namespace quill {
namespace {

constexpr Rect track{0, 0, 62, 30};
constexpr double knobSize = 24;
constexpr double margin = 12;

} // namespace

Switch::Switch(std::string name, Rect frame, const Content& content, Action onPress)
    : Choice(std::move(name), frame, content, std::move(onPress), track.width + margin + 6),
      toggle(add<Node>(track.moved(frame.width - track.width - margin, (frame.height - track.height) / 2))) {}

void Switch::setOn(bool value) {
    on = value;
    // Serves as corner radius and knob inset: the knob's centre is at 15 when off, 47 when on.
    const double end = track.height / 2;
    const TextStyle style{Font::Bold, 11, on ? white : theme::slate, Align::Centre};
    toggle.removeChildren();
    toggle.add<Box>(track, on ? theme::teal : theme::sand, end);
    toggle.add<Box>(Rect::around({on ? track.width - end : end, end}, knobSize, knobSize), white, end);
    toggle.add<TextField>(Rect{on ? 6.0 : 28.0, 0, 28, track.height}, on ? "ON" : "OFF", style);
}

} // namespace quill
