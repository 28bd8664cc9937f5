/*
 * Gathers what the tests have in common: short names for matchers, starting states, and a folder
 * on the real disk that lives as long as its object.
 */
#pragma once

#include "tests/support/Solver.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace quill::test {

using State = AppShell::State;
using Touch = Player::Touch;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::MatchesRegex;
using testing::Not;

// Wrapped so that it compares directly with Player::saved, where a missing value is then simply
// unequal.
inline std::optional<StoredValue> value(StoredValue stored) {
    return stored;
}

/// A returning player with these settings.
inline Start withSettings(Record settings) {
    return {.disk = {{"quillmazey", std::move(settings)}}};
}

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "quillmaze-XXXXXX";
        // mkdtemp writes the chosen name over the six X's in place, so it needs a buffer of its
        // own, and the path is taken from it afterwards.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

} // namespace quill::test
