#pragma once

#include "app/Codes.h"

#include <optional>
#include <string>
#include <vector>

namespace quill {

/// One reply of the puzzle host, with only the rows that can be played.
struct DailyPage {
    struct Row {
        std::size_t index; ///< In the reply.
        LevelCode id;
        std::string idAsSent;
        std::string category; ///< The title.
        std::string datum;    ///< The date.
        std::string mapcode;  ///< The words, upper-cased.
    };

    /// Nothing when the reply is unreadable, or has rows but does not say how many the host holds.
    static std::optional<DailyPage> read(std::string_view body);

    std::vector<Row> rows;
    std::optional<std::int64_t> total; ///< Present when the reply has rows.
};

} // namespace quill
