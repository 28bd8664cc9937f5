#pragma once

#include "game/Grid.h"
#include "game/WordSources.h"

namespace quill {

inline constexpr std::size_t mostWords = 12;

/// What the cells between the words are filled with.
enum class Filler { Latin, Cyrillic, Digits };

/// A grid of letters, and the words hidden in it.
struct Placement {
    Grid<char32_t> letters;
    std::vector<std::string> usedWords; ///< Upper-cased, in the order in which they were placed.
};

/// Whether the word is no longer than the grid's longest line.
bool fitsGrid(std::string_view word);

/// Hides up to twelve of the candidates. Where the list is long enough but a placement falls short,
/// up to a hundred more are tried and the fullest is taken.
Placement startWordSearch(const WordList& wordList, Filler filler, Random& random);

} // namespace quill
