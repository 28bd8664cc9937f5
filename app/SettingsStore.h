#pragma once

#include "app/Codes.h"
#include "platform/Color.h"
#include "platform/Stores.h"

namespace quill {

enum class AutoSubmit { Off = 0, On = 1 };
enum class AutoSelect { On = 1, Off = 2 };
enum class LetterSize { Small = 1, Medium, Large };
enum class GridStyle { Lined = 1, Backed, Bare };

/// The store "quillmazey": settings, totals and first-run flags. Every write is flushed, except
/// those of the two switches.
class SettingsStore {
public:
    static constexpr const char* guest = "GUEST";

    /// Writes every default that is missing.
    explicit SettingsStore(Stores& stores);

    /// Adds to the total of the puzzles or of a language, and returns the new total.
    Points addToTotal(LeaderboardMode mode, Points points);
    Points numbers() const { return total("numbers"); }
    void addToNumbers(Points points) { addTo("numbers", points); }

    std::string nick() const { return store.text("nick").value_or(guest); }
    void setNick(const std::string& name) { keep("nick", name); }
    bool consent() const { return store.number("consent") == 1; }
    void setConsent(bool agreed) { keep("consent", agreed ? 1.0 : 0.0); }

    AutoSubmit autoSubmit() const;
    void setAutoSubmit(AutoSubmit value) { store.writeWhole("autoSubmit", static_cast<int>(value)); }
    AutoSelect autoselect() const;
    void setAutoselect(AutoSelect value) { store.writeWhole("autoselect", static_cast<int>(value)); }

    LetterSize currentSize() const { return LetterSize(store.whole("currentSize", 1, 3).value_or(2)); }
    void setCurrentSize(LetterSize size) { keep("currentSize", static_cast<double>(size)); }
    /// The grid style.
    GridStyle mrizka() const { return GridStyle(store.whole("mrizka", 1, 3).value_or(1)); }
    void setMrizka(GridStyle style) { keep("mrizka", static_cast<double>(style)); }
    Color customColor() const;
    /// The whole part of the value is the colour.
    void setCustomColor(double value) { keep("customColor", value); }

    /// Whether the player has rated the game.
    bool dontshow() const { return store.number("dontshow") == 1; }
    void setDontshow() { keep("dontshow", 1.0); }

    /// Each is true once in the life of a store.
    bool claimUpdateNotice() { return store.writeDefault("update18", 1.0); }
    bool claimMenuTip() { return store.writeDefault("mcInfoMenu", 1.0); }

private:
    bool defaultTotals(int first, int last);
    Points total(const std::string& key) const;
    Points addTo(const std::string& key, Points points);
    void keep(const std::string& key, StoredValue value);

    LocalStore& store;
};

} // namespace quill
