#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quill {

/// Which page of the daily list is shown, and which paging buttons can be used.
class DailyPaging {
public:
    static constexpr int pageSize = 9;
    enum class Move { First, Previous, Next, Jump };

    explicit DailyPaging(std::int64_t page) : page_(page) {}

    /// The offset of the first row.
    std::int64_t page() const { return page_; }
    bool offers(Move move) const;
    std::string label() const;

    /// Returns whether the page was turned, and is now to be requested.
    bool turn(Move move);
    /// `newTotal` is absent for a reply without rows.
    void replied(std::optional<std::int64_t> newTotal);
    void failed() { offline = true; }

private:
    std::int64_t page_;
    std::int64_t total = 0; ///< The puzzles on the host; 0 until it has said.
    bool allow = true;      ///< False while the page turned to is on its way.
    bool backShown = true;
    bool offline = false;
};

} // namespace quill
