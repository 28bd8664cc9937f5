#pragma once

#include "app/AppShell.h"
#include "game/Grid.h"
#include "platform/desktop/CairoCanvas.h"
#include "platform/desktop/WebPictures.h"
#include "tests/support/Fakes.h"
#include "tests/support/Sight.h"

namespace quill::test {

using namespace std::chrono_literals;
using Texts = std::vector<std::string>;

struct Start {
    Disk disk{};
    bool firstRun = false; ///< Otherwise the welcome and the tips have been seen.
    bool skipIntro = true;
    std::uint64_t seed = 1;
    BuildSettings build{};
    std::function<std::unique_ptr<Http>(EventLoop&)> network{}; ///< In place of the fake one.
};

/// Plays the whole game without a window, on a fake clock: by touching what can be touched, and by
/// reading what is drawn. Asking for the impossible throws.
class Player {
public:
    enum class Touch { Down, Move, Up };

    explicit Player(Start start = {});

    /// A control is named by its own name, after those of any of its holders: "subMenu/btnRes".
    void press(const std::string& control);
    bool canPress(const std::string& control) { return find(control) != nullptr; }
    Point placeOf(const std::string& control);
    /// The visible nodes of that name, whether or not they take touches.
    std::vector<Node*> shown(const std::string& name);
    /// Every named control that a finger can reach.
    std::vector<Node*> controls();

    void touch(Touch phase, Point at);
    void tap(Point at);
    void drag(GridPoint from, GridPoint to);
    void type(std::string_view text);
    void key(Key key) { runtime.stage.key({key}); }
    void back() { key(Key::Back); }
    void wait(Millis time) { runtime.loop.advanceTo(runtime.loop.now() + time); }
    void notify(AdNotice notice);

    Sight look() { return {runtime.stage, typefaces}; }
    /// The texts in view within an area, in the order in which they are drawn.
    Texts read(Rect area = stageArea);
    bool sees(const std::string& text);
    Bitmap snapshot(double scale = 1);

    /// What has reached the disk.
    std::optional<StoredValue> saved(const std::string& store, const std::string& key) const;
    /// The path and the query of the latest request.
    std::string lastRequest() const;

    std::function<void(Touch, Point)> onTouch;
    MemoryStorage storage;
    Runtime runtime{storage};
    FakeHttp http{runtime.loop};
    FakePhone phone;
    AppShell* root = nullptr;

private:
    Node* find(const std::string& control);
    bool isReachable(const Node& node);

    Random random;
    std::unique_ptr<Http> network;
    WebPictures pictures;
    Typefaces typefaces;
    CairoCanvas canvas;
};

void savePng(const Bitmap& picture, const std::string& file);

} // namespace quill::test
