#pragma once

#include "host/Calendar.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

struct sqlite3;

namespace quill::host {

/// Every posted score, in SQLite. Its operations throw when the database fails.
class ScoreBook {
public:
    struct Score {
        std::int64_t mode;
        std::int64_t points;
    };
    struct Standing {
        std::string nick;
        std::int64_t points;
    };

    /// As many as the game's views have room for.
    static constexpr int tableRows = 12;

    explicit ScoreBook(const std::filesystem::path& folder);

    /// Stores all of the scores or none, and returns once they are on the disk.
    void post(std::int64_t game, const std::string& nick, Day day, const std::vector<Score>& scores);
    /// Each nickname's best, highest first: on one day, or of all time.
    std::vector<Standing> table(std::int64_t game, std::int64_t mode, std::optional<Day> day);

private:
    std::mutex mutex;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

} // namespace quill::host
