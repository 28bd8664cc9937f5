#pragma once

#include <string_view>

namespace quill {

/// Files built into the program, by their paths without the ending; empty for an unknown name.
std::string_view embeddedArt(std::string_view name);
std::string_view embeddedFont(std::string_view name);

} // namespace quill
