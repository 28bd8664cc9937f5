/*
 * Builds a wide button out of child nodes. The caption handed to `Button` is empty, so its own
 * painting adds just the card.
 */
#include "ui/Choice.h"

#include "platform/TextField.h"
#include "ui/Badge.h"

namespace quill {
namespace {

constexpr double badgeX = 30;
constexpr double textX = 60;

} // namespace

Choice::Choice(std::string name, Rect frame, const Content& content, Action onPress, double roomAtEnd)
    : Button(std::move(name), frame, theme::plain.rounded(16), {}, std::move(onPress)) {
    const double middle = frame.height / 2;
    const double width = frame.width - textX - roomAtEnd;
    add<Badge>(Point{badgeX, middle}, content.icon, content.color);
    // Title and line meet at the middle: in a frame 64 high they cover 12 to 32 and 33 to 53.
    add<TextField>(Rect{textX, middle - 20, width, 20}, content.title, theme::title);
    add<TextField>(Rect{textX, middle + 1, width, 20}, content.line, theme::caption);
}

} // namespace quill
