/*
 * Keeps the scores in one SQLite file behind a single connection. Statement wraps each prepared
 * query: it binds the values, steps through the rows and turns SQLite's error codes into
 * exceptions. The ScoreBook constructor checks the whole file before it creates or changes
 * anything, and post() and table() then take turns on the connection through the mutex.
 */
#include "host/ScoreBook.h"

#include <sqlite3.h>

namespace quill::host {
namespace {

std::runtime_error damaged(sqlite3* database) {
    return std::runtime_error(std::string(sqlite3_db_filename(database, "main")) +
                              " is damaged. Move it away, or put back a good copy, and start again. "
                              "Without it the leaderboard starts empty; your own progress is not in it.");
}

/// A prepared statement with its parameters bound.
class Statement {
public:
    // Binds the values in order to parameters 1, 2 and so on. If a bind fails, the statement
    // member already owns the prepared statement and finalizes it.
    template <class... Values>
    Statement(sqlite3* database, const char* sql, const Values&... values) : database(database) {
        sqlite3_stmt* prepared = nullptr;
        check(sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
        statement.reset(prepared);
        [[maybe_unused]] int index = 0;
        (check(bind(++index, values)), ...);
    }

    /// Runs to the next row, and returns whether there is one.
    bool step() { return check(sqlite3_step(statement.get())) == SQLITE_ROW; }
    // Columns count from 0, unlike parameters, and may be read only after step() has returned
    // true.
    std::int64_t number(int column) const { return sqlite3_column_int64(statement.get(), column); }
    std::string text(int column) const {
        return reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    }

private:
    int bind(int index, std::int64_t value) { return sqlite3_bind_int64(statement.get(), index, value); }
    int bind(int index, const std::string& value) {
        // SQLITE_TRANSIENT makes SQLite copy the text. table() needs that: its temporary date
        // string is gone before the first step().
        return sqlite3_bind_text64(statement.get(), index, value.data(), value.size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
    // Passes on the three codes that mean success, so that step() can tell a row from the end.
    int check(int result) const {
        if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT)
            throw damaged(database);
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
            throw std::runtime_error(std::string("the score database failed: ") + sqlite3_errmsg(database));
        return result;
    }

    // Borrowed. Statements must be finalized before the connection closes, since sqlite3_close
    // refuses while one is left.
    sqlite3* database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement{nullptr, sqlite3_finalize};
};

} // namespace

ScoreBook::ScoreBook(const std::filesystem::path& folder) : database(nullptr, sqlite3_close) {
    std::filesystem::create_directories(folder);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open((folder / "scores.sqlite").c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails, so it is owned before the
    // result is checked.
    database.reset(opened);
    if (result != SQLITE_OK)
        throw std::runtime_error("cannot open the score database in " + folder.string());
    // Waits up to 5 seconds for another connection's lock before giving up.
    sqlite3_busy_timeout(opened, 5000);
    // Damage beyond the first page would otherwise go unreported, and be written over.
    if (Statement soundness(opened, "PRAGMA integrity_check(1)");
        !soundness.step() || soundness.text(0) != "ok")
        throw damaged(opened);
    // The game shows names in capitals, so names that differ only in case are one player.
    for (const char* sql :
         {"PRAGMA synchronous = EXTRA",
          "CREATE TABLE IF NOT EXISTS scores (game INTEGER NOT NULL, mode INTEGER NOT NULL, "
          "day TEXT NOT NULL, nick TEXT NOT NULL COLLATE NOCASE, points INTEGER NOT NULL)",
          "CREATE INDEX IF NOT EXISTS tables ON scores (game, mode, day)"})
        Statement(opened, sql).step();
}

void ScoreBook::post(std::int64_t game, const std::string& nick, Day day, const std::vector<Score>& scores) {
    const std::scoped_lock lock(mutex);
    // Takes the write lock at once, so waiting for another writer happens here and not halfway
    // through. It stands outside the try because a failed BEGIN leaves nothing to roll back.
    Statement(database.get(), "BEGIN IMMEDIATE").step();
    try {
        for (const Score& score : scores)
            Statement(database.get(), "INSERT INTO scores VALUES (?, ?, ?, ?, ?)", game, score.mode,
                      dateText(day), nick, score.points)
                .step();
        Statement(database.get(), "COMMIT").step();
    } catch (...) {
        // sqlite3_exec reports by its return value and does not throw, so the first error is the
        // one passed on.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Beside MAX(), SQLite takes nick and rowid from a row that holds the maximum. If Ann posts 50,
// Bob 70 and then Ann 70, Bob stands first: both have 70, but his row is older.
std::vector<ScoreBook::Standing> ScoreBook::table(std::int64_t game, std::int64_t mode,
                                                  std::optional<Day> day) {
    const std::scoped_lock lock(mutex);
    // Of two equal scores, the one posted first stands higher.
    Statement query(database.get(),
                    "SELECT nick, MAX(points) AS best, rowid AS posted FROM scores "
                    "WHERE game = ?1 AND mode = ?2 AND (?3 = '' OR day = ?3) "
                    "GROUP BY nick ORDER BY best DESC, posted LIMIT ?4",
                    game, mode, day ? dateText(*day) : std::string(), tableRows);
    std::vector<Standing> standings;
    while (query.step())
        standings.push_back({query.text(0), query.number(1)});
    return standings;
}

} // namespace quill::host
