/*
 * Reads the command line from left to right into a set of optional settings, leaving those not
 * given empty. Options that take a value fetch it from the next argument, and addresses and the
 * seed are checked before they are stored. The first mistake ends the parse with an exception
 * whose message names the trouble.
 */
#include "platform/desktop/Options.h"

#include "platform/Decimal.h"
#include "platform/Http.h"

#include <stdexcept>

namespace quill {
namespace {

std::string hostAddress(const std::string& option, std::string url) {
    // Drops all trailing slashes. For a text of nothing but slashes the search gives npos, and
    // npos + 1 wraps to 0, so the whole text is erased.
    url.erase(url.find_last_not_of('/') + 1);
    if (!isWebAddress(url))
        throw std::invalid_argument(option + " needs an http:// or https:// address");
    return url;
}

std::uint64_t seedNumber(const std::string& text) {
    if (const auto seed = parseDecimal<std::uint64_t>(text))
        return *seed;
    throw std::invalid_argument("--seed needs a whole number, 0 or more");
}

} // namespace

const char* const Options::usage = R"(Usage: quillmaze [options]

  --data-dir DIR     keep progress in DIR instead of the user's data folder
  --puzzle-host URL  where the daily puzzles come from
  --score-host URL   where scores go, and tables and promotions come from
  --seed N           draw the same boards on every run
  --help             show this text
)";

Options Options::parse(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Moves `i` on to the value, so the loop does not read it as an option. With "--seed" as
        // the sole argument, `i` goes from 0 to 1, which equals the size, and this throws.
        const auto value = [&] {
            if (++i == arguments.size() || arguments[i].empty())
                throw std::invalid_argument(option + " needs a value");
            return arguments[i];
        };
        if (option == "--help")
            options.help = true;
        else if (option == "--data-dir")
            options.dataDir = value();
        else if (option == "--puzzle-host")
            options.puzzleHost = hostAddress(option, value());
        else if (option == "--score-host")
            options.scoreHost = hostAddress(option, value());
        else if (option == "--seed")
            options.seed = seedNumber(value());
        else
            throw std::invalid_argument("unknown option " + option);
    }
    return options;
}

} // namespace quill
