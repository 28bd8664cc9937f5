/*
 * Plays the game with seeded random input and checks after each event that saved progress has not
 * dropped. One weighted draw per event chooses between taps, raw touches, keys, waits, network
 * replies, solved boards and disturbances. The same seed feeds the player and the dice, so a
 * failure can be repeated from its seed and event number. At regular intervals the game must also
 * lead back to its main menu in a bounded number of steps.
 */
#include "tests/support/Testing.h"

#include "game/BoardLayout.h"
#include "host/DailyPuzzles.h"
#include "host/Promotions.h"
#include "platform/Decimal.h"

// QUILL_EVENTS sets how many events each seed plays.

namespace quill::test {
namespace {

class Monkey {
public:
    explicit Monkey(std::uint64_t seed)
        : player({.firstRun = true, .skipIntro = false, .seed = seed}), dice(seed) {}

    void act() {
        // The bounds below are cumulative, so a branch's share is the distance from the bound
        // before it: 40 in 100 events press a control, 15 touch a random point, and the last 4
        // disturb.
        const int roll = dice.below(100);
        if (roll < 40)
            pressSomething();
        else if (roll < 55)
            player.touch(static_cast<Touch>(dice.below(3)),
                         {dice.uniform() * 420 - 14, dice.uniform() * 730 - 15});
        else if (roll < 60)
            player.key(static_cast<Key>(dice.below(4)));
        else if (roll < 65)
            player.type(pick(Texts{"a", "cat", "7", "ž", ","}));
        else if (roll < 77)
            player.wait(Millis(dice.below(pick(std::vector{100, 1000, 30000}))));
        else if (roll < 90)
            answerSomething();
        else if (roll < 96)
            solveIfPlaying();
        else
            disturb();
    }

    /// No total and no best that has reached the disk ever goes down.
    void checkProgress() {
        // `exchange` hands back the count from the previous call, so without a new save there is
        // nothing to compare and the event costs almost nothing.
        if (std::exchange(savesSeen, player.storage.saves) == player.storage.saves)
            return;
        for (const auto& [key, highest] : progress)
            ASSERT_GE(std::get<double>(player.saved(key.first, key.second).value()), highest) << key.second;
        // Marks are taken after the comparison above. The other way round, a lowered value would
        // replace the very mark it has to be held against.
        for (const auto& [store, record] : player.storage.disk)
            for (const auto& [key, stored] : record)
                if (key.starts_with("level") || key.starts_with('g') || key == "numbers")
                    progress[{store, key}] = std::get<double>(stored);
    }

    bool findsTheMainMenu() {
        // A random touch may have left a finger down, which would get in the way of the presses
        // below.
        player.runtime.stage.losePointer();
        for (int step = 0; step < 12 && !player.canPress("b6"); ++step) {
            player.wait(1s);
            const Texts exits{"btnQuit", "btnQ", "btnExit"};
            const auto exit =
                std::ranges::find_if(exits, [this](const auto& name) { return player.canPress(name); });
            // Leaves by a button where one can be pressed, and falls back on the back key
            // elsewhere. Twelve rounds without reaching `b6` count as a trap.
            if (exit != exits.end())
                player.press(*exit);
            else
                player.back();
        }
        player.http.sent.clear();
        player.phone.takeCalls();
        return player.canPress("b6");
    }

    std::size_t bests() const {
        return std::ranges::count_if(progress,
                                     [](const auto& entry) { return entry.first.first == "wordsearch"; });
    }

private:
    template <class T>
    T pick(const std::vector<T>& choices) {
        // Needs a choice to draw from, which is why callers with a list that may be empty check it
        // first.
        return choices[dice.below(choices.size())];
    }

    void pressSomething() {
        const auto controls = player.controls();
        if (controls.empty())
            return;
        const Node* control = pick(controls);
        player.runtime.stage.losePointer();
        // The tap goes to a point and not to the control by name, so it takes the same path as a
        // finger.
        player.tap(control->toStage(control->bounds().centre()));
    }

    void solveIfPlaying() {
        player.runtime.stage.losePointer();
        if (!player.canPress("btnQuit"))
            return;
        // A damaged reply can list words that are shortened on screen, and so cannot be read off.
        const Texts words = SeenBoard(player).words;
        if (std::ranges::none_of(words, [](const std::string& word) { return word.ends_with("…"); }))
            solve(player);
    }

    void answerSomething() {
        if (player.http.open.empty())
            return;
        // Mostly the latest request, sometimes one long overdue.
        if (dice.below(4) > 0)
            player.http.open.splice(player.http.open.begin(), player.http.open,
                                    std::prev(player.http.open.end()));
        // The front request is the one answered; the splice above has usually moved the newest
        // there.
        const std::string url = player.http.open.front().url;
        std::string body = goodReply(url);
        // One reply in three is picked for damage and gets 0 to 5 random bytes. The length stays
        // as it was, so there is a byte to draw each time.
        for (int flaws = dice.below(3) == 0 ? dice.below(6) : 0; flaws > 0; --flaws)
            body[dice.below(body.size())] = static_cast<char>(dice.below(256));
        // Cutting comes last because it can leave the body empty, and then no byte could be picked
        // for damage.
        if (dice.below(10) == 0)
            body.resize(dice.below(body.size()));
        player.http.answer(url, dice.below(8) == 0 ? HttpResult() : body);
    }

    std::string goodReply(const std::string& url) {
        // The date is fixed, so a seed gets the same puzzles on whatever day it runs.
        if (url.find("loadLexi") != std::string::npos)
            return encodeForm(host::dailyPage(std::chrono::year(2024) / 1 / 20, dice.below(120)));
        if (url.find("loadAndroidMore") != std::string::npos)
            return encodeForm(host::promotionList("premium", "http://h").value());
        return url.ends_with(".png") ? tile : "cant=2&nick0=a&score0=2&nick1=b&score1=1";
    }

    void disturb() {
        switch (dice.below(4)) {
        case 0:
            player.runtime.deactivate();
            player.runtime.activate();
            break;
        case 1:
            player.notify(static_cast<AdNotice>(dice.below(4)));
            break;
        case 2:
            // A broken disk stays broken until this case is drawn again, and three draws in four
            // mend it.
            player.storage.broken = dice.below(4) == 0;
            break;
        default:
            player.snapshot(0.5);
        }
    }

    Player player;
    Random dice;
    const std::string tile = host::promotionTile("kite").value();
    // Highest value seen on disk, by store and key. `checkProgress` lets a value be replaced only
    // by one at least as high.
    std::map<std::pair<std::string, std::string>, double> progress;
    int savesSeen = 0;
};

struct RandomPlay : testing::TestWithParam<int> {};

TEST_P(RandomPlay, NeverCrashesTrapsThePlayerOrLosesProgress) {
    const char* wanted = std::getenv("QUILL_EVENTS");
    const int events = wanted ? parseDecimal<int>(wanted).value() : 10000;
    Monkey monkey(GetParam());
    for (int event = 1; event <= events; ++event) {
        monkey.act();
        ASSERT_NO_FATAL_FAILURE(monkey.checkProgress()) << "event " << event;
        // With the default 10000 events the menu is looked for 66 times. Between those checks the
        // monkey may wander as deep as it likes.
        ASSERT_TRUE(event % 150 != 0 || monkey.findsTheMainMenu()) << "event " << event;
    }
    EXPECT_GT(monkey.bests(), 3U); // It got far enough to have something to lose.
}

// The end of the range is left out, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1, 5));

} // namespace
} // namespace quill::test
