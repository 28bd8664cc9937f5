/*
 * Reads and writes the player's progress as single keys of one store. Numbers are checked against
 * a range on reading and replaced by a default, so callers need not handle a missing value.
 */
#include "game/ProgressStore.h"

#include "game/Background.h"
#include "game/DailyPaging.h"

namespace quill {
namespace {

std::string bestKey(LevelCode code) {
    return "level" + std::to_string(code);
}

} // namespace

ProgressStore::ProgressStore(Stores& stores) : store(stores.open("wordsearch")) {
    store.writeDefault("page", 0.0);
}

Points ProgressStore::best(LevelCode code) const {
    return store.whole(bestKey(code), 0, LocalStore::largest).value_or(0);
}

void ProgressStore::saveGame(LevelCode code, Points points) {
    // The larger value is written back: 90 points after a best of 120 store 120 again.
    store.writeWhole(bestKey(code), std::max(points, best(code)));
    store.flush();
}

void ProgressStore::saveCategory(const std::string& id, const std::string& title, const std::string& words) {
    store.writeDefault('c' + id, std::vector{id, title, words});
}

std::int64_t ProgressStore::page() const {
    const std::int64_t offset = store.whole("page", 0, LocalStore::largest).value_or(0);
    // The offset must be the start of a page. With pages of 10 rows, say, 20 would be kept and 25
    // would become 0.
    return offset % DailyPaging::pageSize == 0 ? offset : 0;
}

int ProgressStore::chosenBc() const {
    return static_cast<int>(
        store.whole("chosenBc", 1, Background::faceCount).value_or(Background::defaultFace));
}

void ProgressStore::setChosenBc(int face) {
    store.writeWhole("chosenBc", face);
    store.flush();
}

} // namespace quill
