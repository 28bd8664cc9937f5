#pragma once

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace quill {

/// The number that the whole text spells, if it spells one that fits the type.
template <class Number>
std::optional<Number> parseDecimal(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

/// The shortest decimal form, never with an exponent: "3", "0.25".
inline std::string decimal(double number) {
    std::array<char, 400> digits{};
    const auto end = std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr;
    return {digits.begin(), end};
}

/// At least two digits: "07".
inline std::string twoDigits(int number) {
    return std::string(number < 10 ? 1 : 0, '0') + std::to_string(number);
}

} // namespace quill
