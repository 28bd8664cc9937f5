/*
 * Writes name-value pairs as a form-encoded body and reads such bodies back. parse() splits a body
 * at each "&", keeps the pairs whose name and value both decode, and stores them in a map that
 * value() and cant() read. Percent escapes are handled byte by byte in both directions.
 */
#include "platform/Form.h"

#include "platform/Decimal.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <cmath>

namespace quill {
namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

/// Tells a name from a piece of a web page or of noise that happens to hold an "=".
bool isName(std::string_view text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return isUnreserved(c) || c == '%' || c == '+'; });
}

// Gives nothing if an escape is malformed. "%41" becomes byte 65, an "A", while "%4" and "%4G"
// fail because fewer than two hex digits are read.
std::optional<std::string> percentDecode(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        // When "%" is the last character, i + 1 equals the size, for which substr gives an empty
        // view and does not throw.
        const std::string_view digits = text.substr(i + 1, 2);
        unsigned byte = 0;
        if (std::from_chars(digits.begin(), digits.end(), byte, 16).ptr - digits.begin() != 2)
            return std::nullopt;
        bytes += static_cast<char>(byte);
        i += 2;
    }
    return utf8::encode(utf8::decode(bytes));
}

} // namespace

std::string percentEncode(std::string_view text) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // Where char is signed, bytes above 127 are negative and would index outside the hex
        // table. As unsigned, 0xE9 gives 14 and 9, hence "%E9".
        const auto byte = static_cast<unsigned char>(c);
        encoded += isUnreserved(c) ? std::string{c} : std::string{'%', hex[byte >> 4], hex[byte & 15]};
    }
    return encoded;
}

std::string encodeForm(const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty())
            body += '&';
        body += percentEncode(name) + '=' + percentEncode(value);
    }
    return body;
}

std::optional<FormReply> FormReply::parse(std::string_view body) {
    constexpr std::string_view blanks = " \t\r\n\xEF\xBB\xBF"; // And a byte-order mark.
    // In a body of nothing but blanks the search finds npos, so the cut is limited to the size. On
    // the next line npos + 1 wraps to 0, which again leaves an empty view.
    body.remove_prefix(std::min(body.find_first_not_of(blanks), body.size()));
    body = body.substr(0, body.find_last_not_of("\r\n") + 1);

    FormReply reply;
    bool flawed = false;
    for (const std::string_view pair : utf8::split(body, '&')) {
        // Only the first "=" divides the pair, so "a=b=c" gives the name "a" and the value "b=c".
        const std::size_t equals = pair.find('=');
        const bool isPair = equals != std::string_view::npos && isName(pair.substr(0, equals));
        const auto name = isPair ? percentDecode(pair.substr(0, equals)) : std::nullopt;
        const auto value = name ? percentDecode(pair.substr(equals + 1)) : std::nullopt;
        if (value)
            reply.values[*name] = *value;
        else
            flawed = true;
    }
    // One bad pair does not spoil what is plainly a list.
    if (flawed && !reply.value("cant"))
        return std::nullopt;
    return reply;
}

std::optional<std::string> FormReply::value(const std::string& name) const {
    const auto found = values.find(name);
    if (found == values.end())
        return std::nullopt;
    return found->second;
}

std::optional<std::string> FormReply::value(const std::string& name, int row) const {
    return value(name + std::to_string(row));
}

int FormReply::cant() const {
    // A missing or unreadable count gives 0. With 7 values stored, a claim of 2.5 gives 3 rows and
    // a claim of 1000 gives 7. The limit is applied before the cast, so a huge claim cannot
    // overflow the int.
    const double claimed = parseDecimal<double>(value("cant").value_or("")).value_or(0);
    return claimed > 0 ? static_cast<int>(std::min(std::ceil(claimed), static_cast<double>(values.size())))
                       : 0;
}

} // namespace quill
