/*
 * Reads and writes settings and running totals in one key-value store. The constructor fills in
 * what is missing, and the getters still carry their own fallbacks for values they cannot use.
 * Totals are read, capped, written and flushed in one go by addTo().
 */
#include "app/SettingsStore.h"

#include <climits>

namespace quill {
namespace {

// Mode 7 gives the key "g7".
std::string totalKey(LeaderboardMode mode) {
    return 'g' + std::to_string(mode);
}

} // namespace

SettingsStore::SettingsStore(Stores& stores) : store(stores.open("quillmazey")) {
    // The keys "total", "nick" and "best" get their defaults only together with a missing "g1".
    if (defaultTotals(1, 6)) {
        store.writeDefault("total", 0.0);
        store.writeDefault("nick", guest);
        store.writeDefault("best", 0.0);
    }
    defaultTotals(7, 10);
    defaultTotals(11, 24);
    store.writeDefault("autoSubmit", static_cast<double>(AutoSubmit::On));
    store.writeDefault("autoselect", static_cast<double>(AutoSelect::Off));
    store.writeDefault("numbers", 0.0);
    store.writeDefault("btnBrowser", 0.0);

    // Zero counts as unset, because the sizes and grid styles start at 1. An unset size also
    // resets the colour.
    const auto isUnset = [this](const char* key) { return !store.has(key) || store.number(key) == 0; };
    if (isUnset("currentSize")) {
        setCurrentSize(LetterSize::Medium);
        setCustomColor(0);
    }
    if (isUnset("mrizka"))
        setMrizka(GridStyle::Lined);
}

/// A group of totals is judged by its first key. A total that is there is never set back.
bool SettingsStore::defaultTotals(int first, int last) {
    if (store.has(totalKey(first)))
        return false;
    for (int mode = first; mode <= last; ++mode)
        store.writeDefault(totalKey(mode), 0.0);
    return true;
}

Points SettingsStore::addToTotal(LeaderboardMode mode, Points points) {
    return addTo(totalKey(mode), points);
}

AutoSubmit SettingsStore::autoSubmit() const {
    // The whole int range is let through, so the result can be neither On nor Off. Callers must
    // mind which of the two they compare with.
    return AutoSubmit(store.whole("autoSubmit", INT_MIN, INT_MAX).value_or(static_cast<int>(AutoSubmit::On)));
}

AutoSelect SettingsStore::autoselect() const {
    return AutoSelect(
        store.whole("autoselect", INT_MIN, INT_MAX).value_or(static_cast<int>(AutoSelect::Off)));
}

Color SettingsStore::customColor() const {
    const double value = store.number("customColor").value_or(0);
    // The range is checked before the cast, since converting a negative or too large double is
    // undefined. NaN fails the comparison and gives black; 12.7 gives colour 12.
    return value >= 0 && value < white.rgb ? Color{static_cast<std::uint32_t>(value)} : black;
}

Points SettingsStore::total(const std::string& key) const {
    return store.whole(key, 0, LocalStore::largest).value_or(0);
}

Points SettingsStore::addTo(const std::string& key, Points points) {
    // The old total reads as 0 when it is missing or out of range. The sum stops at the largest
    // value that total() accepts back.
    const Points sum = std::min(total(key) + points, LocalStore::largest);
    keep(key, static_cast<double>(sum));
    return sum;
}

void SettingsStore::keep(const std::string& key, StoredValue value) {
    store.write(key, std::move(value));
    store.flush();
}

} // namespace quill
