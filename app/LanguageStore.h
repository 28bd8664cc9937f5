/*
 * Keeps the chosen language's index in a local store and flushes each change at once.
 */
#pragma once

#include "data/Languages.h"
#include "platform/Stores.h"

namespace quill {

/// The store "language".
class LanguageStore {
public:
    explicit LanguageStore(Stores& stores) : store(stores.open("language")) {
        store.writeDefault(key, double{english});
    }

    LanguageIndex currentLang() const {
        // English stands in when the store yields no whole number from 1 to languageCount.
        return static_cast<LanguageIndex>(store.whole(key, 1, languageCount).value_or(english));
    }

    void setCurrentLang(LanguageIndex index) {
        store.writeWhole(key, index);
        store.flush();
    }

private:
    static constexpr const char* key = "currentLang";

    LocalStore& store;
};

} // namespace quill
