/*
 * Lays out a card from top to bottom and fixes its height before any button exists. The height
 * comes from the line and row counts given to the constructor, so callers must pass as many rows
 * as they will add. Each new button takes the row at nextRowY.
 */
#include "ui/MessageCard.h"

#include "platform/Paragraph.h"
#include "platform/TextField.h"
#include "ui/Badge.h"

namespace quill {
namespace {

constexpr double cardWidth = 336;
constexpr double margin = 24;
constexpr double innerWidth = cardWidth - 2 * margin;
constexpr double medalY = 62;
constexpr double titleY = 108;
constexpr double textY = 144;
constexpr double lineHeight = 21;
constexpr double rowHeight = 52;
constexpr double rowStep = 64;

// Two lines of text give 144 + 42 + 20 = 206.
constexpr double firstRowY(int textLines) {
    return textY + lineHeight * textLines + 20;
}

} // namespace

MessageCard::MessageCard(const Content& content, int textLines, int rows)
    : Card(Rect::around(stageArea.centre(), cardWidth, firstRowY(textLines) + rowStep * rows + 14),
           theme::plain.rounded(24)),
      nextRowY(firstRowY(textLines)) {
    blockTouches();
    add<Medal>(Point{cardWidth / 2, medalY}, content.icon);
    add<TextField>(Rect{margin, titleY, innerWidth, 30}, content.title, theme::heading.centred());
    add<Paragraph>(Rect{margin, textY, innerWidth, lineHeight * textLines}, content.text,
                   theme::body.centred());
}

Button& MessageCard::addButton(std::string name, Caption caption, Action onPress) {
    const Rect row{margin, std::exchange(nextRowY, nextRowY + rowStep), innerWidth, rowHeight};
    // The exchange yields the old flag, so only the first button gets the action look.
    const theme::Look look = std::exchange(hasButton, true) ? theme::quiet.rounded(16) : theme::action;
    return add<Button>(std::move(name), row, look, std::move(caption), std::move(onPress));
}

} // namespace quill
