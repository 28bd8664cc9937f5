#pragma once

#include "data/Languages.h"

#include <cstdint>

namespace quill {

using Points = std::int64_t;

/// The main menu's choices.
enum class StartMode { Daily = 1, Archive, Editor, Language, Numbers, Settings };

/// What a board holds: a puzzle id, or one of the codes below.
using LevelCode = int;

inline constexpr LevelCode customLevel = 0;
inline constexpr LevelCode languageLevels = 50000; ///< Plus the language's index; puzzle ids lie below.
inline constexpr LevelCode numbersLevel = 500000;

/// Which score table is meant.
using LeaderboardMode = int;

inline constexpr LeaderboardMode puzzlesTotalMode = 1; ///< Daily and archive boards together.
inline constexpr LeaderboardMode numbersMode = 500000;

constexpr LeaderboardMode languageMode(LanguageIndex language) {
    return language + 1;
}

constexpr LeaderboardMode puzzleMode(LevelCode id) {
    return -id;
}

} // namespace quill
