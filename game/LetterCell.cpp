#include "game/LetterCell.h"

#include "platform/Utf8.h"

namespace quill {
namespace {

constexpr TextStyle letterFormat{Font::Medium, 34, black, Align::Centre};

struct Sizing {
    double scale;
    Point shift;
};

/// In the order of LetterSize.
constexpr auto sizings = std::to_array<Sizing>({{0.8, {3, 6}}, {1, {0, 2}}, {1.2, {-5, -2}}});

} // namespace

LetterCell::LetterCell(GridPoint point, char32_t letter)
    : Node(cellArea(point)), pos{frame().x, frame().y - 2},
      field(add<TextField>(bounds(), utf8::encode(letter), letterFormat)) {
    field.setPadding(4.5); // Keeps the widest letters apart at the largest size.
}

void LetterCell::setSize(LetterSize size) {
    const Sizing& sizing = sizings.at(static_cast<std::size_t>(size) - 1);
    setScale(sizing.scale);
    moveTo(pos + sizing.shift);
}

} // namespace quill
