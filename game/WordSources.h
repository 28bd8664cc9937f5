#pragma once

#include "platform/Random.h"

#include <string>
#include <string_view>

namespace quill {

/// The candidates for a board.
using WordList = std::vector<std::string>;

/// A puzzle's own words, as they stand between the commas. Blanks alone are no word.
WordList splitWords(std::string_view words);
/// The distinct entries of 3 to 8 characters in a language's list, in random order.
WordList initWords(std::string_view list, Random& random);
/// 5,000 strings of 3 to 5 digits.
WordList generateNumbers(Random& random);

/// A digit from 1 to 8.
inline char randomDigit(Random& random) {
    return static_cast<char>('1' + random.below(8));
}

} // namespace quill
