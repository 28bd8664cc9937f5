/*
 * Keeps the list's position as a row offset that moves by 9, or by 81 for a jump.
 */
#include "game/DailyPaging.h"

#include <algorithm>

namespace quill {
namespace {

constexpr int jumpSize = 9 * DailyPaging::pageSize;

} // namespace

bool DailyPaging::offers(Move move) const {
    if (offline)
        return false;
    // backShown changes only with a reply, so after turning from offset 0 to 9 the way back stays
    // hidden until the page arrives.
    if (move == Move::First || move == Move::Previous)
        return backShown && page_ > 0;
    return page_ + (move == Move::Next ? pageSize : jumpSize) < total;
}

std::string DailyPaging::label() const {
    // Rounds up: 19 puzzles make 27 / 9 = 3 pages, and none still make 1.
    const std::int64_t pages = std::max<std::int64_t>(1, (total + pageSize - 1) / pageSize);
    return std::to_string(page_ / pageSize + 1) + '/' + std::to_string(pages);
}

bool DailyPaging::turn(Move move) {
    if (!allow)
        return false;
    allow = false;
    if (move == Move::First)
        page_ = 0;
    else if (move == Move::Previous)
        page_ = std::max<std::int64_t>(0, page_ - pageSize);
    else
        page_ += move == Move::Next ? pageSize : jumpSize;
    return true;
}

void DailyPaging::replied(std::optional<std::int64_t> newTotal) {
    total = newTotal.value_or(total);
    backShown = page_ > 0;
    allow = true;
}

} // namespace quill
