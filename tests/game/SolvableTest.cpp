/*
 * Plays long runs of boards in each offline mode to show that what is drawn is enough to solve
 * them. SeenBoard reads the words and letters, finishWith plays the board to its end, and a button
 * leads to the next one on the same player, so state left over from earlier boards is tested too.
 */
#include "tests/support/Testing.h"

#include "data/ArchiveTable.h"

// Thousands of boards, each solved from nothing but what is drawn.

namespace quill::test {
namespace {

Start withoutPoints(double letterSize) {
    return withSettings({{"autoSubmit", 0.0}, {"currentSize", letterSize}});
}

void playInARow(Player& player, int boards) {
    for (int i = 0; i < boards; ++i) {
        // A failed assertion leaves only this helper; the caller goes on with the next language.
        ASSERT_EQ(SeenBoard(player).words.size(), 12U);
        finishWith(player, 1000);
        player.press("btnNext");
    }
}

TEST(Solvable, LanguageBoards) {
    for (LanguageIndex language = 1; language <= languageCount; ++language) {
        // Spreads the three letter sizes over the languages: 1 gets size 2, 2 gets size 3, 3 gets
        // size 1.
        Start start = withoutPoints(language % 3 + 1);
        start.disk["language"]["currentLang"] = static_cast<double>(language);
        Player player(start);
        player.press("b4");
        playInARow(player, 100);
    }
}

TEST(Solvable, NumbersBoards) {
    Player player(withoutPoints(2));
    player.press("b5");
    playInARow(player, 2000);
}

TEST(Solvable, OwnBoards) {
    Player player;
    player.press("b3");
    int field = 0;
    // Chosen to collide: tac is cat reversed, cats begins with cat, level reads the same both
    // ways, and aaa lies inside aaaaaaa. The twelve words go into fields f1 to f12.
    for (const char* word : {"cat", "tac", "cats", "level", "aaa", "aaaaaaa", "house", "mouse", "puzzles",
                             "quill", "maze", "xyz"}) {
        player.press('f' + std::to_string(++field));
        player.type(word);
    }
    player.press("btnPlay");
    for (int i = 0; i < 2000; ++i) {
        finishWith(player, 1000);
        player.press("btnAgain");
    }
}

TEST(Solvable, EveryPuzzleOfTheArchive) {
    Player player(withoutPoints(2));
    player.press("b2");
    std::size_t played = 0;
    std::size_t full = 0;
    for (const PuzzleRecord& row : archiveTable()) {
        // Nine rows make a page, so the list turns before the tenth board, the nineteenth and so
        // on.
        if (played > 0 && played % 9 == 0)
            player.press("btnNext");
        player.press("row" + std::string(row.id) + "/btn");
        full += SeenBoard(player).words.size() == 12;
        finishWith(player, 1000);
        // Without points a finished puzzle is stored as 1.
        ASSERT_EQ(player.saved("wordsearch", "level" + std::string(row.id)), value(1.0));
        ++played;
    }
    EXPECT_FALSE(player.canPress("btnNext"));
    std::cout << full << " of " << played << " boards hid twelve words\n";
    // Of 2066 boards at least 2046 must hold twelve words, which leaves room for 20 where the
    // random placement fell short.
    EXPECT_GE(full * 100, played * 99);
}

} // namespace
} // namespace quill::test
