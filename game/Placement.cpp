/*
 * Makes a board by trial: words are drawn at random and written at random places and directions,
 * wherever they agree with the letters already there. A placement ends after twelve words, when
 * the candidates run out, or after a fixed number of attempts, and then its free cells are filled.
 * startWordSearch repeats this and keeps the placement with the most words, sharing one set of
 * converted words between the tries.
 */
#include "game/Placement.h"

#include "platform/Utf8.h"

#include <algorithm>
#include <numeric>

namespace quill {
namespace {

// Each draw costs one attempt, whether or not the word could be written.
constexpr int attemptsPerPlacement = 1500;
constexpr int mostRetries = 100;

/// Beyond Unicode, so that no word can hold it.
constexpr char32_t freeCell = 0xFFFFFFFF;

char32_t getLetterRuss(Random& random) {
    constexpr std::u32string_view letters = U"ЯШЕРТЫУИОПЮЩЭАСДФГЧЙКЛЬЖЗХЦВБНМ";
    return letters[random.below(letters.size())];
}

char32_t fillerLetter(Filler filler, Random& random) {
    if (filler == Filler::Digits)
        return randomDigit(random);
    return filler == Filler::Cyrillic ? getLetterRuss(random) : U'A' + random.below(26);
}

/// The candidates in capitals. Few of a long list are ever drawn, so each is converted on demand.
class Capitals {
public:
    explicit Capitals(const WordList& wordList) : wordList(wordList), converted(wordList.size()) {}

    std::size_t size() const { return converted.size(); }
    const std::u32string& operator[](std::size_t index) {
        // An empty entry stands for one not yet converted. The list is held by reference and must
        // outlive this object.
        if (converted[index].empty())
            converted[index] = utf8::decode(utf8::upper(wordList[index]));
        return converted[index];
    }

private:
    const WordList& wordList;
    std::vector<std::u32string> converted;
};

bool tryToWrite(Grid<char32_t>& letters, std::u32string_view word, GridPoint start, GridPoint step) {
    const int length = static_cast<int>(word.size());
    // The start is on the grid already, so checking the last letter covers all between. From row 8
    // downwards, a word of 4 would end on row 11, one past the last, and is refused.
    if (step == GridPoint{0, 0} || !start.along(step, length - 1).isOnGrid())
        return false;
    // All cells are checked before any is written, so a refused word leaves no letters behind. A
    // cell may be shared where both words have the same letter.
    for (int i = 0; i < length; ++i) {
        const char32_t held = letters[start.along(step, i)];
        if (held != freeCell && held != word[i])
            return false;
    }
    for (int i = 0; i < length; ++i)
        letters[start.along(step, i)] = word[i];
    return true;
}

Placement placeLetters(Capitals& words, Filler filler, Random& random) {
    Placement placement;
    std::ranges::fill(placement.letters, freeCell);
    // Indices are drawn and erased in place of the words, so an entry is used once per placement
    // and the list stays whole for the next try.
    std::vector<std::size_t> candidates(words.size());
    std::iota(candidates.begin(), candidates.end(), 0);

    for (int budget = attemptsPerPlacement;
         budget > 0 && !candidates.empty() && placement.usedWords.size() < mostWords; --budget) {
        const int drawn = random.below(candidates.size());
        const GridPoint start{random.below(puzzleSize), random.below(puzzleSizeY)};
        // Each part is -1, 0 or 1, which gives the eight directions and a standstill that
        // tryToWrite refuses.
        const GridPoint step{random.below(3) - 1, random.below(3) - 1};
        const std::u32string& word = words[candidates[drawn]];
        if (tryToWrite(placement.letters, word, start, step)) {
            placement.usedWords.push_back(utf8::encode(word));
            candidates.erase(candidates.begin() + drawn);
        }
    }
    // Fillers must wait until now, since a filled cell would block words that need another letter
    // there.
    for (char32_t& letter : placement.letters)
        if (letter == freeCell)
            letter = fillerLetter(filler, random);
    return placement;
}

} // namespace

bool fitsGrid(std::string_view word) {
    // The limit is 11, the length of a column; words of 10 or 11 letters fit only straight up or
    // down.
    return utf8::length(word) <= std::max<std::size_t>(puzzleSize, puzzleSizeY);
}

Placement startWordSearch(const WordList& wordList, Filler filler, Random& random) {
    Capitals words(wordList);
    Placement best = placeLetters(words, filler, random);
    // A list of eleven or fewer can't reach twelve words, so it gets one placement and no retries.
    const int retries = wordList.size() >= mostWords ? mostRetries : 0;
    for (int retry = 0; retry < retries && best.usedWords.size() < mostWords; ++retry) {
        Placement next = placeLetters(words, filler, random);
        if (next.usedWords.size() > best.usedWords.size())
            best = std::move(next);
    }
    // Words that are too long can use up every attempt, and a board without words never ends.
    if (best.usedWords.empty()) {
        WordList fitting;
        std::ranges::copy_if(wordList, std::back_inserter(fitting), fitsGrid);
        Capitals fittingWords(fitting);
        best = placeLetters(fittingWords, filler, random);
    }
    return best;
}

} // namespace quill
