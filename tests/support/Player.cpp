/*
 * Runs the whole app as a player would, on a disk, network and phone that the test controls.
 * Actions look up a control by path in the node tree, confirm it with the stage's own hit test and
 * touch its centre. Reading goes the other way: the current stage is rendered into a Sight or a
 * bitmap and nothing is asked of the game itself. Building the app and sending advert notices go
 * through the event loop's dispatch.
 */
#include "tests/support/Player.h"

#include "game/BoardLayout.h"
#include "platform/Utf8.h"

namespace quill::test {
namespace {

// Lists parents before their children. A hidden node takes its whole subtree out, while an unnamed
// one is passed over but still searched.
void collectVisible(Node& node, std::vector<Node*>& found) {
    if (!node.visible())
        return;
    if (!node.name.empty())
        found.push_back(&node);
    for (const auto& child : node.children())
        collectVisible(*child, found);
}

// The last name must be the node's own; the others are then used up on the way to the root, and
// holders the path leaves out are skipped. For "subMenu/btnRes", btnRes matches the node itself
// and subMenu may be any ancestor.
bool answersTo(const Node& node, const std::string& path) {
    auto names = utf8::split(path, '/');
    if (node.name != names.back())
        return false;
    for (const Node* holder = &node; holder && !names.empty(); holder = holder->parent())
        if (holder->name == names.back())
            names.pop_back();
    return names.empty();
}

Point centreOf(const Node& node) {
    return node.toStage(node.bounds().centre());
}

} // namespace

// Members are initialised in the order of their declaration: the runtime before the network made
// from its loop, and the network before the pictures that fetch through it.
Player::Player(Start start)
    : random(start.seed), network(start.network ? start.network(runtime.loop) : nullptr),
      pictures(network ? *network : http) {
    storage.disk = std::move(start.disk);
    if (!start.firstRun) {
        // Neither insert nor emplace replaces an existing key, so values the test put on the disk
        // win.
        storage.disk["quillmazey"].insert({{"update18", 1.0}, {"mcInfoMenu", 1.0}});
        storage.disk["wordsearch"].emplace("offlined", 1.0);
    }
    // The phone is passed four times, once for each interface it implements.
    const Platform platform{runtime, random, network ? *network : http, pictures, phone, phone, phone, phone};
    runtime.loop.dispatch([&] { root = &runtime.stage.add<AppShell>(platform, start.build); });
    if (start.skipIntro) {
        wait(2s);
        // Drops the calls made during the intro, so a test sees only those that follow.
        phone.takeCalls();
    }
}

std::vector<Node*> Player::shown(const std::string& name) {
    std::vector<Node*> nodes;
    collectVisible(runtime.stage, nodes);
    std::erase_if(nodes, [&](const Node* node) { return !answersTo(*node, name); });
    return nodes;
}

std::vector<Node*> Player::controls() {
    std::vector<Node*> nodes;
    collectVisible(runtime.stage, nodes);
    std::erase_if(nodes, [this](const Node* node) {
        return !(node->onPress || node->onRelease || node->onTap) || !isReachable(*node);
    });
    return nodes;
}

bool Player::isReachable(const Node& node) {
    // The hit test must return this very node, so one whose centre is covered by another does not
    // count, even if its edges are free.
    return stageArea.contains(centreOf(node)) && runtime.stage.hitTest(centreOf(node)) == &node;
}

// Names can repeat, as in the rows of a list; the first reachable node in tree order is taken.
Node* Player::find(const std::string& control) {
    for (Node* node : shown(control))
        if (isReachable(*node))
            return node;
    return nullptr;
}

Point Player::placeOf(const std::string& control) {
    const Node* node = find(control);
    if (!node)
        throw std::runtime_error(control + " cannot be pressed");
    return centreOf(*node);
}

void Player::press(const std::string& control) {
    tap(placeOf(control));
}

void Player::touch(Touch phase, Point at) {
    if (phase == Touch::Down)
        runtime.stage.press(at);
    else if (phase == Touch::Move)
        runtime.stage.move(at);
    else
        runtime.stage.release(at);
    // Told after the stage has handled the touch, so the observer sees its effect.
    if (onTouch)
        onTouch(phase, at);
}

void Player::tap(Point at) {
    touch(Touch::Down, at);
    touch(Touch::Up, at);
}

void Player::drag(GridPoint from, GridPoint to) {
    touch(Touch::Down, cellArea(from).centre());
    // A single move goes straight to the last cell, with no stops on the cells between.
    touch(Touch::Move, cellArea(to).centre());
    touch(Touch::Up, cellArea(to).centre());
}

void Player::type(std::string_view text) {
    // One key per character, so a letter of several bytes is typed once.
    for (const char32_t character : utf8::decode(text))
        runtime.stage.key({Key::Character, character});
}

void Player::notify(AdNotice notice) {
    runtime.loop.dispatch([&] { phone.notices.emit(notice); });
}

Texts Player::read(Rect area) {
    Texts texts;
    for (const Sight::Text& text : look().texts)
        if (area.contains(text.box.centre()))
            texts.push_back(text.text);
    return texts;
}

bool Player::sees(const std::string& text) {
    // Compares whole texts; a part of a longer one does not count.
    return std::ranges::count(read(), text) > 0;
}

Bitmap Player::snapshot(double scale) {
    return canvas.snapshot(runtime.stage, static_cast<int>(stageArea.width * scale),
                           static_cast<int>(stageArea.height * scale));
}

// Looks at the disk and not at the open stores, so a value that is still unflushed is absent.
std::optional<StoredValue> Player::saved(const std::string& store, const std::string& key) const {
    if (!storage.disk.contains(store) || !storage.disk.at(store).contains(key))
        return std::nullopt;
    return storage.disk.at(store).at(key);
}

std::string Player::lastRequest() const {
    // With no request sent, the index wraps round and at() throws.
    const std::string& url = http.sent.at(http.sent.size() - 1).url;
    return url.substr(url.find('/', std::string_view("https://").size()));
}

void savePng(const Bitmap& picture, const std::string& file) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(picture.pixels.data()));
    // The surface borrows the pixels without copying them. RGB24 takes four bytes a pixel and
    // ignores the top one, hence the row length of width * 4.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        bytes, CAIRO_FORMAT_RGB24, picture.width, picture.height, picture.width * 4));
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file);
}

} // namespace quill::test
