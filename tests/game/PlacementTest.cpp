/*
 * Follows words from their source onto the board: how a list is split and filtered, how entries
 * are placed, and which letters fill the rest. Some tests call startWordSearch directly with a
 * seeded Random, which makes the counts repeatable; others go through a player to cover the
 * cleaning of a daily puzzle's words. Since placement is random, several tests judge many boards
 * together instead of one.
 */
#include "tests/support/Testing.h"

#include "game/Placement.h"
#include "platform/Utf8.h"

#include <set>

namespace quill::test {
namespace {

using testing::UnorderedElementsAre;

TEST(WordSources, ALanguageGivesItsDistinctEntriesOfThreeToEightCharacters) {
    Random random(1);
    // Lengths are counted in characters, not bytes: ŽŽ is too short and eight Ж still fit. A space
    // counts as a character, and case makes Cat differ from CAT.
    EXPECT_THAT(initWords("ŽŽ,CAT,,Cat,ΔΕΝTRO,CAT,AB ,ЖЖЖЖЖЖЖЖ,NINELONGS,", random),
                UnorderedElementsAre("CAT", "Cat", "ΔΕΝTRO", "AB ", "ЖЖЖЖЖЖЖЖ"));
    std::set<WordList> orders;
    for (int i = 0; i < 100; ++i)
        orders.insert(initWords("AAA,BBB,CCC", random));
    // Three words have 3! = 6 orders, and 100 shuffles should meet all of them.
    EXPECT_EQ(orders.size(), 6U);
}

TEST(WordSources, NumbersHaveThreeToFiveDigitsFromOneToEight) {
    Random random(1);
    const WordList numbers = generateNumbers(random);
    std::set<std::size_t> lengths;
    std::set<char> digits;
    for (const std::string& number : numbers) {
        lengths.insert(number.size());
        digits.insert(number.begin(), number.end());
    }
    EXPECT_EQ(numbers.size(), 5000U);
    EXPECT_THAT(lengths, ElementsAre(3, 4, 5));
    EXPECT_EQ(std::string(digits.begin(), digits.end()), "12345678");
}

TEST(Placement, AShortfallIsRetriedOnlyForAListOfTwelve) {
    const WordList crowded =
        splitWords("ABCDEFG,HIJKLMN,OPQRSTU,VWXYZAB,CEGIKMO,QSUWYAC,BDFHJLN,PRTVXZB,ADGJMPS,"
                   "VYBEHKN,QTWZCFI");
    WordList twelve = crowded;
    // The twelfth entry has 13 letters and cannot be placed, so both lists reach 11 words at best.
    // It only brings the list to twelve, which turns the retry on.
    twelve.emplace_back("THIRTEENLONGS");
    Random random(1);
    int fullOnce = 0;
    int fullRetried = 0;
    for (int i = 0; i < 30; ++i) {
        fullOnce += startWordSearch(crowded, Filler::Latin, random).usedWords.size() == 11;
        fullRetried += startWordSearch(twelve, Filler::Latin, random).usedWords.size() == 11;
    }
    EXPECT_LT(fullOnce, 15);
    EXPECT_GT(fullRetried, 25);
}

TEST(Placement, EntriesThatCannotFitNeverCrowdOutTheOnlyOneThatCan) {
    // Eleven entries, so no retry helps here: the one that fits must be tried on its own merits
    // each time.
    WordList words(10, "HIPPOPOTAMUSES");
    words.emplace_back("ELEVENLONGS");
    Random random(1);
    for (int i = 0; i < 100; ++i)
        ASSERT_THAT(startWordSearch(words, Filler::Latin, random).usedWords, ElementsAre("ELEVENLONGS"));
}

TEST(Placement, OddEntriesArePlayedAsTheyStandInAllEightDirections) {
    Player player(withSettings({{"autoSubmit", 0.0}}));
    std::set<std::pair<int, int>> directions;
    std::set<std::string> listed;
    for (int i = 0; i < 40; ++i) {
        // Empty and blank entries and the one of twelve letters are dropped; stars and the
        // trailing space stay. ELEVENLONGS may fail to find room on a board, so it is only asked
        // for over all 40.
        startDaily(player, {"7", "Odd", ",a*b*c,, ,\t\u00A0,Žaba ,Elevenlongs,twelvelonger,"});
        const SeenBoard board(player);
        ASSERT_THAT(board.words, IsSupersetOf({"A*B*C", "ŽABA "}));
        listed.insert(board.words.begin(), board.words.end());
        const auto [from, to] = board.locate("A*B*C");
        // For five characters each difference is -4, 0 or 4, so every direction gives a pair of
        // its own.
        directions.emplace(to.column - from.column, to.row - from.row);
        finishWith(player, 1000);
        player.back();
    }
    EXPECT_EQ(directions.size(), 8U);
    EXPECT_THAT(listed, UnorderedElementsAre("A*B*C", "ŽABA ", "ELEVENLONGS"));
}

TEST(Placement, OnlyARussianLanguageBoardIsFilledWithCyrillic) {
    struct Case {
        double language;
        const char* choice;
        const char* alphabet;
    };
    for (const Case& each :
         {Case{9, "b4", "[^A-Z]+"}, {16, "b4", ".*[A-Z].*"}, {9, "b5", "[1-8]+"}, {9, "b2", "[A-Z]+"}}) {
        Player player({.disk = {{"language", {{"currentLang", each.language}}}}});
        player.press(each.choice);
        // The archive opens as a list, so a row has to be pressed to reach a board.
        if (player.canPress("btn"))
            player.press("btn");
        SeenBoard board(player);
        EXPECT_THAT(utf8::encode(std::u32string(board.letters.begin(), board.letters.end())),
                    MatchesRegex(each.alphabet));
    }
}

} // namespace
} // namespace quill::test
