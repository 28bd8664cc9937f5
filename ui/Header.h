/*
 * Lays out a title bar with fixed places for its buttons. The title starts near the left edge and
 * gives way when a button is put there.
 */
#pragma once

#include "platform/Drawables.h"
#include "platform/TextField.h"
#include "ui/Button.h"

namespace quill {

/// The dark bar at the top of a screen: its title, and up to three buttons.
class Header : public Box {
public:
    static constexpr double height = 72;
    enum class Slot { Start, BeforeEnd, End };

    explicit Header(const std::string& text) : Box({0, 0, stageArea.width, height}, theme::ink) {
        name = "header";
        title = &add<TextField>(Rect{24, 0, 220, height}, text, theme::heading.in(white));
    }

    Button& addButton(Slot slot, std::string name, std::string icon, Action action, Color color = white) {
        if (slot == Slot::Start)
            title->moveTo({64, 0});
        // These are centres of buttons 48 wide. The first covers 8 to 56, clear of the title moved
        // to 64; that title ends at 284, just before the middle slot's 286.
        const double x = slot == Slot::Start ? 32 : slot == Slot::BeforeEnd ? 310 : 360;
        return add<Button>(std::move(name), Rect::around({x, height / 2}, 48, 48), theme::bare(color),
                           Caption{std::move(icon)}, std::move(action));
    }

private:
    TextField* title;
};

} // namespace quill
