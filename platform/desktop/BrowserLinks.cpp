#include "platform/desktop/BrowserLinks.h"

#include <SDL_misc.h>

#include <array>

namespace quill {

std::optional<std::string> webPageOf(const std::string& link) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 2> stores{{
        {"market://details?", "https://play.google.com/store/apps/details?"},
        {"amzn://apps/android?", "https://www.amazon.com/gp/mas/dl/android?"},
    }};
    for (const auto& [scheme, site] : stores)
        if (link.starts_with(scheme))
            return std::string(site) + link.substr(scheme.size());
    if (isWebAddress(link))
        return link;
    return std::nullopt;
}

void BrowserLinks::open(const std::string& link) {
    // SDL hands the address to the desktop's opener as one argument, with no shell between.
    if (const auto page = webPageOf(link))
        SDL_OpenURL(page->c_str());
}

} // namespace quill
