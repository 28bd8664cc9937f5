/*
 * Checks the built-in content directly, without a player: the word list of each language and the
 * table of archive puzzles. The expected counts, letters and dates are written out here, so a
 * change to the data needs a matching change in these tests. The table checks go from the form of
 * single rows to relations between them: order, unique ids and titles, words that would clash on
 * one board, and puzzles that resemble each other too closely.
 */
#include "data/ArchiveTable.h"
#include "data/Languages.h"
#include "game/WordSources.h"
#include "platform/Decimal.h"
#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>

namespace quill {
namespace {

constexpr std::string_view latin = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

TEST(WordLists, HoldTheirCountOfWordsInTheirOwnLetters) {
    struct Expected {
        std::size_t count;
        std::string letters;
    };
    const auto plus = [](const char* accented) { return std::string(latin) + accented; };
    // The order is that of the languages, since entry index - 1 is compared with language index.
    // An entry added in the middle would shift those after it.
    const std::vector<Expected> lists{{4590, plus("")},
                                      {880, plus("ÁÉÍÑÓÚ")},
                                      {455, plus("ÄÖÜ")},
                                      {866, plus("ÀÂÇÈÉÊËÎÔÛŒ")},
                                      {860, plus("ÁÃÇÉÊÍÓÔÕÚ")},
                                      {743, plus("ÓĄĆĘŁŃŚŹŻ")},
                                      {737, plus("ÀÈÉÌÒÙ")},
                                      {800, plus("ÁÉÍÓÚÝČĎĚŇŘŠŤŮŽ")},
                                      {736, "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
                                      {812, plus("ÂÇÖÜĞİŞ")},
                                      {813, plus("ÄÅÉÖ")},
                                      {783, plus("ÁÄÉÍÓÔÚÝČĎĚĹĽŇŔŠŤŽ")},
                                      {761, plus("ÄÖ")},
                                      {750, plus("ÁÉÍÓÖÚÜŐŰ")},
                                      {762, plus("ËÏ")},
                                      {751, "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЮЯ"},
                                      {1175, plus("É")},
                                      {805, plus("ĆČĐŠŽ")},
                                      {1705, "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩΆΈΉΊΌΎΏ"},
                                      {1801, plus("ÄÅÆÉØ")},
                                      {791, plus("ÅÆÉØ")},
                                      {653, plus("")}};
    // The loop indexes this vector by language, so a wrong size has to stop the test here.
    ASSERT_EQ(lists.size(), languages.size());
    Random random(1);
    for (LanguageIndex index = 1; index <= languageCount; ++index) {
        SCOPED_TRACE(languageAt(index).name);
        const Expected& expected = lists[index - 1];
        const std::string_view list = wordListOf(index);
        // initWords drops duplicates and entries outside three to eight characters. Getting the
        // full count back, the same as commas plus one, shows that no entry was lost that way.
        EXPECT_EQ(initWords(list, random).size(), expected.count);
        EXPECT_EQ(std::ranges::count(list, ',') + 1U, expected.count);
        // Both sides are decoded first, because accented letters take several bytes and a search
        // by bytes could accept parts of other letters. The check goes one way: a letter that no
        // word uses is not noticed.
        EXPECT_EQ(utf8::decode(list).find_first_not_of(utf8::decode(expected.letters + ',')),
                  std::string::npos);
    }
}

// The size is tested first, so the fixed positions exist when they are read. A month or day that
// does not parse becomes 0, which ok() refuses, as it does 2023-02-30.
bool isDate(std::string_view text) {
    const auto part = [&](std::size_t at, std::size_t size) {
        return parseDecimal<int>(text.substr(at, size)).value_or(0);
    };
    return text.size() == 10 && text[4] == '-' && text[7] == '-' &&
           (std::chrono::year(part(0, 4)) / part(5, 2) / part(8, 2)).ok();
}

TEST(ArchiveTable, KeepsItsFormOrderAndIds) {
    const ArchiveTable& table = archiveTable();
    ASSERT_EQ(table.size(), 2066U);
    EXPECT_EQ(table.front().date, "2023-10-05");
    EXPECT_EQ(table.back().date, "2018-08-07");
    EXPECT_EQ(std::ranges::count(table, table.back().date, &PuzzleRecord::date), 107);
    // Newest first, with equal dates allowed. Comparing as text works because year, month and day
    // stand in that order at fixed widths.
    EXPECT_TRUE(std::ranges::is_sorted(table, std::greater(), &PuzzleRecord::date));

    std::set<int> ids;
    std::set<std::string_view> titles;
    for (const PuzzleRecord& row : table) {
        const int id = parseDecimal<int>(row.id).value_or(0);
        // Comparing with to_string refuses leading zeros and signs, such as 007, and the insert
        // fails on an id already met.
        EXPECT_TRUE(id >= 1 && id <= 3387 && row.id == std::to_string(id) && ids.insert(id).second) << row.id;
        EXPECT_TRUE(row.title.size() >= 3 && row.title.size() <= 38 && titles.insert(row.title).second)
            << row.title;
        EXPECT_EQ(row.title.find_first_not_of(std::string(latin) + "0123456789 *,-.?"), std::string::npos)
            << row.title;
        EXPECT_EQ(row.words.find_first_not_of(std::string(latin) + ','), std::string::npos) << row.words;
        EXPECT_TRUE(isDate(row.date)) << row.date;
    }
}

TEST(ArchiveTable, EveryPuzzleFillsABoardAndIsItsOwn) {
    // Filled while the loop runs, so two puzzles are compared once, when the later of them is
    // reached.
    std::map<std::string_view, std::vector<const PuzzleRecord*>> rowsWith;
    for (const PuzzleRecord& row : archiveTable()) {
        SCOPED_TRACE(row.title);
        const auto words = utf8::split(row.words, ',');
        EXPECT_EQ(std::ranges::count(row.words, ',') + 1, std::ssize(words));
        // Twelve words make a full board.
        EXPECT_GE(std::ranges::count_if(words, [](auto word) { return word.size() <= 9; }), 12);

        std::map<const PuzzleRecord*, int> shared;
        for (const std::string_view word : words) {
            EXPECT_TRUE(word.size() >= 3 && word.size() <= 11) << word;
            // Auto-select would stop at a word that begins another, read from either end.
            const std::string backwards = utf8::reversed(word);
            // A word matches itself, so the count must be exactly 1. CAT beside CATS gives 2, and
            // so does CAT beside TAC; a palindrome still counts once.
            const auto clashes = [&](auto other) {
                return other.starts_with(word) || other.starts_with(backwards);
            };
            EXPECT_EQ(std::ranges::count_if(words, clashes), 1) << word;
            for (const PuzzleRecord* other : rowsWith[word])
                ++shared[other];
            rowsWith[word].push_back(&row);
        }
        for (const auto& [other, count] : shared) {
            const auto shorter = std::min(std::ssize(words), std::ranges::count(other->words, ',') + 1);
            // At most 60 percent of the shorter list may be shared, in whole numbers: with 12
            // words, 7 pass (70 <= 72) and 8 do not (80 > 72).
            EXPECT_LE(count * 10, shorter * 6) << other->title;
        }
    }
}

} // namespace
} // namespace quill
