/*
 * Plays through the word editor as a user would, by pressing named controls and typing, and then
 * checks the fields, ticks, warnings and the board that results. The disk of one Player can be
 * handed to another, which is how a test shows that words outlive a run.
 */
#include "tests/support/Testing.h"

namespace quill::test {
namespace {

using testing::UnorderedElementsAre;

TEST(WordEditor, PlaysAndKeepsTheWordsOfThreeToSevenLetters) {
    Player player;
    player.press("b3");
    EXPECT_EQ(player.storage.disk["ownwords"].size(), 12U);
    for (const char* control : {"btnBack", "btn23", "btn12", "btnPlay", "btn6", "f3"})
        player.press(control);
    // Digits, spaces and ō are dropped, so this leaves DO. It is kept in its field, but with two
    // letters it gets no tick and stays off the board. The nine letters of elephants are cut to
    // seven.
    player.type("d1 ōo");
    player.press("f12");
    player.type("elephants");
    EXPECT_THAT(player.read(), IsSupersetOf({"CAT", "DO", "ELEPHAN"}));
    EXPECT_EQ(player.shown("mcTick").size(), 2U);

    player.press("btnPlay");
    EXPECT_THAT(SeenBoard(player).words, UnorderedElementsAre("CAT", "ELEPHAN"));
    player.runtime.deactivate();

    Player nextRun({.disk = player.storage.disk});
    for (const char* control : {"b1", "btnMenu", "btnEditor", "btnClose", "btnMenu", "btnEditor", "btnPlay"})
        nextRun.press(control);
    EXPECT_THAT(SeenBoard(nextRun).words, UnorderedElementsAre("CAT", "ELEPHAN"));
}

TEST(WordEditor, ErasedWordsStayErased) {
    Player player({.disk = {{"ownwords", {{"f1", "HOUSE"}, {"f2", "MOUSE"}}}}});
    player.press("b3");
    for (int i = 0; i < 3; ++i)
        player.key(Key::Backspace);
    player.press("btnClose");
    player.press("b3");
    EXPECT_THAT(player.read(), testing::AllOf(Contains("MOUSE"), Not(Contains("HOU"))));

    player.press("btnErase");
    EXPECT_THAT(player.shown("mcTick"), IsEmpty());
    for (const char* control : {"btnPlay", "btnClose", "b3", "btnPlay"})
        player.press(control);
    EXPECT_THAT(player.shown("mcTick"), IsEmpty());
    EXPECT_TRUE(player.canPress("f1"));
}

TEST(WordEditor, DuplicatesOfAnyLengthBlockPlay) {
    Player player;
    player.press("b3");
    for (const auto& [field, word] : {std::pair{"f1", "cat"}, {"f2", "ab"}, {"f5", "AB"}}) {
        player.press(field);
        player.type(word);
    }
    player.press("btnPlay");
    EXPECT_TRUE(player.sees("THERE ARE 2 OR MORE SAME WORDS!"));
    for (const std::string field : {"f1", "f2", "f3", "f5"})
        EXPECT_EQ(player.shown(field + "/warning").size(), field == "f2" || field == "f5" ? 1U : 0U) << field;
    // The field pressed last, f5, still takes the typing, so AB becomes ABC. That ends the clash,
    // and ab in f2 is left off the board as too short.
    player.type("c");
    player.press("btnPlay");
    EXPECT_THAT(SeenBoard(player).words, UnorderedElementsAre("CAT", "ABC"));
}

} // namespace
} // namespace quill::test
