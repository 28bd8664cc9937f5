/*
 * Exercises the stage and its nodes without a window: touches go in at given points, time moves
 * when a test advances the loop, and handlers write what reached them to a shared log. The order
 * of that log is the main evidence, for presses and taps as well as for timers and for the moment
 * a screen is freed.
 */
#include "tests/support/Testing.h"

#include "platform/Drawables.h"
#include "platform/TextInput.h"
#include "ui/Panel.h"

namespace quill::test {
namespace {

struct StageTest : testing::Test {
    Node& addTarget(Node& parent, Rect frame, const std::string& name) {
        auto& node = parent.add<Node>(frame);
        node.onPress = [this, name] { log.push_back("press " + name); };
        node.onEnter = [this, name] { log.push_back("enter " + name); };
        node.onRelease = [this, name] { log.push_back("release " + name); };
        node.onTap = [this, name] { log.push_back("tap " + name); };
        return node;
    }

    // Declared before the runtime and so destroyed after it: a node that dies with the stage may
    // still write here.
    Texts log;
    MemoryStorage storage;
    Runtime runtime{storage};
    Stage& stage = runtime.stage;
};

TEST_F(StageTest, AHandlerMayDestroyItsOwnScreenWhileATimerAndARequestAreOut) {
    struct Screen : Node {
        explicit Screen(Texts& log) : log(log) {}
        ~Screen() override { log.emplace_back("freed"); }
        Texts& log;
        Timer timer;
        Request request;
    };
    FakeHttp http(runtime.loop);
    auto& screen = stage.add<Screen>(log);
    screen.timer = runtime.loop.every(10ms, [this] { log.emplace_back("tick"); });
    screen.request = http.send({"http://host/"}, [this](const HttpResult&) { log.emplace_back("reply"); });
    addTarget(stage, {0, 0, 50, 50}, "beneath");
    screen.raise();
    // Removing detaches the screen at once but frees it after the handler has returned, so the
    // next line may still use it. Its timer and request die with it, hence no tick and no reply.
    // The finger is still down, so the node beneath is entered and released, but gets no press or
    // tap.
    addTarget(screen, {0, 0, 50, 50}, "button").onPress = [&screen] {
        screen.remove();
        screen.log.emplace_back(screen.parent() ? "still attached" : "removed");
    };

    stage.press({10, 10});
    stage.release({10, 10});
    runtime.loop.advanceTo(1s);
    http.answer("host", "late");

    EXPECT_THAT(log, ElementsAre("removed", "freed", "enter beneath", "release beneath"));
}

TEST_F(StageTest, OneFingerCountsAndATapEndsWhereItBegan) {
    addTarget(stage, {0, 0, 50, 50}, "a");
    addTarget(stage, {50, 0, 50, 50}, "b");
    stage.press({10, 10}, 1);
    // The second finger is ignored until the first has lifted. Sliding from a to b enters and
    // releases b without a tap, while going from 60 to 70 stays within b and ends in one.
    stage.press({60, 10}, 2);
    stage.release({60, 10}, 2);
    stage.move({20, 10}, 1);
    stage.release({60, 10}, 1);
    stage.press({60, 10}, 2);
    stage.release({70, 10}, 2);
    EXPECT_THAT(log, ElementsAre("press a", "enter b", "release b", "press b", "release b", "tap b"));
}

TEST_F(StageTest, ADoubleTapRepeatsOnItsControlButNeverReachesTheNextScreen) {
    stage.doubleTapTime = 300ms;
    const auto addKey = [this](double x, const char* name) -> Node& {
        auto& key = stage.add<Node>(Rect{x, 0, 20, 20});
        key.onPress = [this, name] { log.emplace_back(name); };
        return key;
    };
    addKey(0, "a");
    addKey(20, "b");
    addKey(100, "beneath");
    Node& leave = addKey(100, "");
    leave.onPress = [&leave] { leave.remove(); };
    // Presses come 100 ms apart. The fourth removes the top node; the next two, 100 and 200 ms
    // later, are dropped, and the one at 300 ms gets through, so dropped presses do not prolong
    // the wait.
    for (const double x : {15, 15, 25, 110, 110, 112, 110}) {
        stage.press({x, 10});
        stage.release({x, 10});
        runtime.loop.advanceTo(runtime.loop.now() + 100ms);
    }
    EXPECT_THAT(log, ElementsAre("a", "a", "b", "beneath"));
}

TEST_F(StageTest, OnlyAChangeThatTheTapItselfMadeDropsTheNextPress) {
    stage.doubleTapTime = 300ms;
    stage.add<Node>(stageArea).onPress = [this] { log.emplace_back("beneath"); };
    for (const bool byTheTap : {false, true}) {
        auto& cover = stage.add<Panel>();
        const Action uncover = [&cover] { cover.hide(); };
        cover.onTap = byTheTap ? uncover : nullptr;
        stage.press({10, 10});
        stage.release({10, 10});
        // In both rounds the cover is gone when the second press comes at 250 ms, within the 300
        // ms. In the first round the timer hid it, so the press counts; in the second the tap did,
        // so the press is dropped.
        const Timer meanwhile = runtime.loop.after(100ms, uncover);
        runtime.loop.advanceTo(runtime.loop.now() + 250ms);
        stage.press({10, 10});
        stage.release({10, 10});
        EXPECT_EQ(std::exchange(log, {}).size(), byTheTap ? 0U : 1U);
    }
}

TEST_F(StageTest, TouchesPassDecorationButRespectPanelsMasksAndScale) {
    Node& target = addTarget(stage, {100, 100, 50, 50}, "target");
    target.setScale(2);
    stage.add<TextField>(stageArea, "decoration", TextStyle{});
    auto& masked = stage.add<Node>(Rect{0, 0, 10, 10});
    masked.maskToBounds();
    addTarget(masked, stageArea, "masked");
    // Scaled by 2 from its top left corner, the target reaches from 100 to 200.
    EXPECT_EQ(stage.hitTest({190, 190}), &target);
    EXPECT_EQ(stage.hitTest({201, 190}), nullptr);

    auto& panel = stage.add<Panel>();
    EXPECT_EQ(stage.hitTest({190, 190}), &panel);
    panel.hide();
    EXPECT_EQ(stage.hitTest({190, 190}), &target);
}

TEST_F(StageTest, OnlyAChangeInSightAsksForAFrame) {
    auto& holder = stage.add<Node>();
    auto& field = holder.add<TextField>(Rect{}, "a", TextStyle{});
    stage.takeChange();
    field.setText("a");
    EXPECT_FALSE(stage.takeChange());
    holder.hide();
    EXPECT_TRUE(stage.takeChange());
    field.setText("b");
    EXPECT_FALSE(stage.takeChange());
    holder.show();
    stage.takeChange();
    field.setText("c");
    EXPECT_TRUE(stage.takeChange());
}

TEST_F(StageTest, ALateFrameLosesNoTicksAndKeepsTheirOrder) {
    const auto note = [this] { log.push_back(std::to_string(runtime.loop.now().count())); };
    const Timer thrice = runtime.loop.every(500ms, note, 3);
    const Timer once = runtime.loop.after(700ms, note);
    // A single jump of a minute still runs the ticks in order of their due times, and the clock
    // read inside the handler shows that time, not the minute.
    runtime.loop.advanceTo(1min);
    EXPECT_THAT(log, ElementsAre("500", "700", "1000", "1500"));
    EXPECT_EQ(runtime.loop.nextTick(), std::nullopt);
}

} // namespace
} // namespace quill::test
