#pragma once

#include "platform/Drawables.h"
#include "ui/Theme.h"

namespace quill {

/// An icon on a rounded square of its own colour, much paler.
class Badge : public Box {
public:
    Badge(Point centre, const std::string& icon, Color color)
        : Box(Rect::around(centre, 36, 36), color.withAlpha(0.14), 10) {
        add<Icon>(bounds().centre(), icon, color, 22);
    }
};

/// An icon on a gold disc.
class Medal : public Box {
public:
    Medal(Point centre, const std::string& icon, double size = 68)
        : Box(Rect::around(centre, size, size), theme::gold, size / 2) {
        add<Icon>(bounds().centre(), icon, theme::ink, size * 0.58);
    }
};

} // namespace quill
