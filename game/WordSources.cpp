#include "game/WordSources.h"

#include "platform/Utf8.h"

#include <algorithm>

namespace quill {

WordList splitWords(std::string_view words) {
    const auto entries = utf8::split(words, ',');
    return {entries.begin(), entries.end()};
}

WordList initWords(std::string_view list, Random& random) {
    auto entries = utf8::split(list, ',');
    std::erase_if(entries, [](std::string_view entry) {
        const std::size_t length = utf8::length(entry);
        return length < 3 || length > 8;
    });
    if (!std::ranges::is_sorted(entries))
        std::ranges::sort(entries);
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    randomSort(entries, random);
    return {entries.begin(), entries.end()};
}

WordList generateNumbers(Random& random) {
    WordList numbers(5000);
    for (std::string& number : numbers)
        for (int digits = 3 + random.below(3); digits > 0; --digits)
            number += randomDigit(random);
    return numbers;
}

} // namespace quill
