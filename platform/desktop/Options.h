#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quill {

/// The command line.
struct Options {
    static const char* const usage;

    /// Throws std::invalid_argument, saying what is wrong.
    static Options parse(const std::vector<std::string>& arguments);

    std::optional<std::string> dataDir;
    std::optional<std::string> puzzleHost;
    std::optional<std::string> scoreHost;
    std::optional<std::uint64_t> seed;
    bool help = false;
};

} // namespace quill
