/*
 * Keeps the editor's words under the keys f1 to f12. Words are written as given and checked when
 * read, so whatever the store holds, a reader gets capitals of a playable length or an empty
 * string.
 */
#include "game/OwnWords.h"

#include "platform/Utf8.h"

#include <algorithm>

namespace quill {
namespace {

std::string keyOf(int field) {
    return 'f' + std::to_string(field);
}

} // namespace

OwnWords::OwnWords(Stores& stores) : store(stores.open("ownwords")) {
    if (!store.has(keyOf(1)))
        for (int field = 1; field <= fieldCount; ++field)
            store.writeDefault(keyOf(field), "");
}

std::string OwnWords::word(int field) const {
    const std::string word = utf8::upper(store.text(keyOf(field)).value_or(""));
    // With only A to Z let through, bytes equal letters and size() can be compared with the
    // limits. "cat" comes back as "CAT", "ab" as empty.
    const bool letters = std::ranges::all_of(word, [](char c) { return c >= 'A' && c <= 'Z'; });
    return letters && word.size() >= shortest && word.size() <= longest ? word : "";
}

void OwnWords::setWord(int field, const std::string& word) {
    store.write(keyOf(field), word);
}

} // namespace quill
