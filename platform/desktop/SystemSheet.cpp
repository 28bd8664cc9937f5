/*
 * Builds a card over the whole stage from the given content. The button and the back key both end
 * in close, which takes the sheet off the stage before it tells whoever opened it.
 */
#include "platform/desktop/SystemSheet.h"

#include "platform/Drawables.h"
#include "platform/Paragraph.h"
#include "platform/TextField.h"

namespace quill {
namespace {

constexpr Color dark{0x23262E};
constexpr Color grey{0x585E6B};
constexpr Color pale{0xEEF0F4};

// Placed on the stage, whereas the areas below are measured from the card's own corner: 24 + 304 +
// 24 makes up its width of 352, and the icon stands at half of that, 176.
constexpr Rect cardArea{20, 150, 352, 400};
constexpr Point iconCentre{176, 52};
constexpr Rect titleArea{24, 92, 304, 56};
constexpr Rect textArea{24, 156, 304, 122};
constexpr Rect footnoteArea{24, 286, 304, 28};
constexpr Rect buttonArea{24, 324, 304, 52};

} // namespace

SystemSheet::SystemSheet(const Content& content, Action onClosed)
    : Node(stageArea), onClosed(std::move(onClosed)) {
    blockTouches();
    add<Box>(stageArea, content.backdrop);
    auto& card = add<Box>(cardArea, white, 24);
    card.add<Box>(Rect::around(iconCentre, 56, 56), pale, 28);
    card.add<Icon>(iconCentre, content.icon, dark, 28);
    card.add<Paragraph>(titleArea, content.title, TextStyle{Font::Bold, 18, dark}.centred());
    auto& well = card.add<Box>(textArea, pale, 14);
    // An inset of 12 on each side leaves the text 280 by 98 of the well's 304 by 122.
    well.add<Paragraph>(well.bounds().inset(12), content.text, TextStyle{Font::Regular, 14, dark}.centred());
    card.add<TextField>(footnoteArea, content.footnote, TextStyle{Font::Medium, 13, grey}.centred());

    auto& button = card.add<Box>(buttonArea, dark, 16);
    button.add<TextField>(button.bounds(), "Close", TextStyle{Font::Bold, 17, white}.centred());
    button.name = "btnDismiss";
    button.onTap = [this] { close(); };
}

bool SystemSheet::keyDown(const KeyPress& press) {
    if (press.key == Key::Back)
        close();
    // True for every key, not just Back, so the sheet claims them all while it is up.
    return true;
}

void SystemSheet::close() {
    remove();
    if (onClosed)
        onClosed();
}

} // namespace quill
