/*
 * Follows a launch from the stored data to the first screen. Each test chooses what is on the disk
 * beforehand, lets a Player start and compares the disk, the state or the picture afterwards.
 * Together they settle when defaults are written, how long the intro lasts and what becomes of
 * values that make no sense.
 */
#include "tests/support/Testing.h"

namespace quill::test {
namespace {

TEST(StartUp, AFirstRunWritesEveryDefaultAndASecondWritesNothing) {
    Player first({.firstRun = true, .skipIntro = false});
    Record expected{{"total", 0.0},       {"best", 0.0},    {"nick", "GUEST"},   {"autoSubmit", 1.0},
                    {"autoselect", 2.0},  {"numbers", 0.0}, {"btnBrowser", 0.0}, {"currentSize", 2.0},
                    {"customColor", 0.0}, {"mrizka", 1.0}};
    // The totals g1 to g24 all start at zero.
    for (int mode = 1; mode <= 24; ++mode)
        expected['g' + std::to_string(mode)] = 0.0;
    EXPECT_EQ(first.storage.disk, (Disk{{"quillmazey", expected}, {"language", {{"currentLang", 1.0}}}}));
    EXPECT_THAT(first.phone.takeCalls(), ElementsAre("start 0123abcd", "load"));

    // Starts from the disk that the first run left behind: with nothing missing, not a single save
    // takes place.
    EXPECT_EQ(Player({.disk = first.storage.disk, .firstRun = true, .skipIntro = false}).storage.saves, 0);
}

TEST(StartUp, AGroupIsJudgedByItsFirstKeyAndNoTotalIsSetBack) {
    Player player(withSettings(
        {{"g1", 5.0}, {"g8", 70.0}, {"autoSubmit", 0.0}, {"currentSize", 0.0}, {"customColor", 255.0}}));
    // The missing name is not written to the disk, though the game itself goes by the default.
    EXPECT_EQ(player.saved("quillmazey", "nick"), std::nullopt);
    EXPECT_EQ(player.root->nick, "GUEST");
    // g7 was missing and is filled in, but g8 beside it keeps its 70. The stored size 0 and colour
    // 255 are not spared in this way and go back to their defaults.
    const Record expected{{"g1", 5.0},         {"g7", 0.0},          {"g8", 70.0},        {"g24", 0.0},
                          {"autoSubmit", 0.0}, {"currentSize", 2.0}, {"customColor", 0.0}};
    EXPECT_THAT(player.storage.disk["quillmazey"], IsSupersetOf(expected));
}

TEST(StartUp, TheIntroHoldsUntilItsLastFrame) {
    for (const bool isLong : {false, true}) {
        Player player({.skipIntro = false, .build = {.longIntro = isLong}});
        // 63 * 16 = 1008 ms for the short intro and 110 * 16 = 1760 ms for the long one. Up to
        // then neither a tap nor Back cuts it short; one more frame of 16 ms ends it.
        player.wait((isLong ? 110 : 63) * 16ms);
        player.tap(stageArea.centre());
        player.back();
        EXPECT_EQ(player.root->state(), State::Intro);
        player.wait(16ms);
        EXPECT_EQ(player.root->state(), State::First);
    }
}

TEST(StartUp, DamagedValuesAreLeftAloneAndNeverKeepTheGameFromPlaying) {
    const std::map<std::string, Texts> keys{
        {"quillmazey",
         {"g1", "g2", "nick", "autoSubmit", "autoselect", "numbers", "currentSize", "customColor", "mrizka"}},
        {"language", {"currentLang"}},
        {"wordsearch", {"page", "chosenBc", "level50001"}},
        {"wordsearchoffline", {"counter"}},
        {"ownwords", {"f1"}},
        {"typ", {"typ"}}};
    // Numbers out of range, a fraction, a huge number, text with separators, a list and a value of
    // a foreign kind. Each in turn is put under all the keys above at once.
    for (const StoredValue& bad :
         std::vector<StoredValue>{99.0, -7.0, 2.5, 1e300, "a,&b", Texts{"x"}, ForeignValue{"true"}}) {
        Disk disk;
        for (const auto& [store, names] : keys)
            for (const std::string& key : names)
                disk[store][key] = bad;
        Player player({.disk = disk});
        // The start may add missing keys but must not replace a damaged one.
        for (const auto& [store, record] : disk)
            EXPECT_THAT(player.storage.disk[store], IsSupersetOf(record));

        // Each screen is opened, drawn and left again, so that a bad value would show up in any of
        // these steps.
        for (const char* choice : {"b1", "b2", "b3", "b6", "btnMoreGames"}) {
            player.press(choice);
            player.snapshot();
            player.back();
        }
        player.press("b4");
        EXPECT_THAT(player.look().pictures, ElementsAre("backgrounds/14"));
        finishWith(player, 900);
        // A real result does replace the damaged entry.
        EXPECT_EQ(player.saved("wordsearch", "level50001"), value(900.0));
    }
}

} // namespace
} // namespace quill::test
