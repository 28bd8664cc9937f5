#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8 everywhere; these functions count and cut it by characters.
namespace quill::utf8 {

/// A byte that belongs to no character becomes U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
std::string encode(char32_t character);

std::size_t length(std::string_view text);
/// Up to `count` characters from index `first`; fewer where the text ends.
std::string slice(std::string_view text, std::size_t first, std::size_t count);
std::string reversed(std::string_view text);
/// Upper-cases Latin, Greek and Cyrillic letters, one for one, keeping their accents.
std::string upper(std::string_view text);

/// The pieces between separators, without the empty ones.
std::vector<std::string_view> split(std::string_view text, char separator);

} // namespace quill::utf8
