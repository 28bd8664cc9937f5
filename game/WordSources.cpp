/*
 * Turns comma-separated text, or chance alone, into the candidate words for a board.
 */
#include "game/WordSources.h"

#include "platform/Utf8.h"

#include <algorithm>

namespace quill {
namespace {

/// A control character, or a space of any width.
bool isBlank(char32_t character) {
    return character <= U' ' || (character >= 0x7F && character <= 0xA0) ||
           (character >= 0x2000 && character <= 0x200F) ||
           std::u32string_view(U"\u2028\u2029\u202F\u205F\u3000\uFEFF").find(character) !=
               std::u32string_view::npos;
}

} // namespace

// Order, duplicates and blanks around a word stay as given: "a, ,b,a" yields "a", "b", "a".
WordList splitWords(std::string_view words) {
    auto entries = utf8::split(words, ',');
    std::erase_if(entries,
                  [](std::string_view entry) { return std::ranges::all_of(utf8::decode(entry), isBlank); });
    return {entries.begin(), entries.end()};
}

WordList initWords(std::string_view list, Random& random) {
    auto entries = utf8::split(list, ',');
    std::erase_if(entries, [](std::string_view entry) {
        // Counted in characters rather than bytes, so an accented letter does not make a word too
        // long.
        const std::size_t length = utf8::length(entry);
        return length < 3 || length > 8;
    });
    // std::unique removes only equal neighbours, so the entries must be in order first. The
    // shuffle has to come last, or sorting would undo it.
    if (!std::ranges::is_sorted(entries))
        std::ranges::sort(entries);
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    randomSort(entries, random);
    return {entries.begin(), entries.end()};
}

WordList generateNumbers(Random& random) {
    WordList numbers(5000);
    // Each length is drawn afresh, and repeated numbers are kept.
    for (std::string& number : numbers)
        for (int digits = 3 + random.below(3); digits > 0; --digits)
            number += randomDigit(random);
    return numbers;
}

} // namespace quill
