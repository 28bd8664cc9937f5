/*
 * Converts between UTF-8 and whole characters, and counts, cuts, reverses and capitalises text by
 * way of them. One reader checks all the bytes for both decoding and counting, so the two agree
 * even on malformed text. Splitting alone works on bytes, and its pieces are views that last only
 * as long as the caller's text.
 */
#include "platform/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace quill::utf8 {
namespace {

constexpr char32_t replacement = 0xFFFD;

/// Reads the character at `at` and moves past it.
char32_t next(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80)
        return lead;
    // The leading one bits give the length in bytes. A stray continuation byte has just one, so it
    // is refused here. Every refusal leaves `at` just past the lead byte, so reading resumes with
    // the next byte and always advances.
    const auto size = static_cast<std::size_t>(std::countl_one(lead));
    if (size < 2 || size > 4 || at + size - 1 > text.size())
        return replacement;
    // The lead keeps the bits below its length mark, and each further byte adds six. E2 82 AC
    // gives 2, then 0x82, then 0x20AC, the euro sign.
    char32_t character = lead & (0x7FU >> size);
    for (const char byte : text.substr(at, size - 1)) {
        if ((byte & 0xC0) != 0x80)
            return replacement;
        character = character << 6 | (byte & 0x3F);
    }
    // Indexed by length, the least character that needs so many bytes. C0 AF would spell a slash,
    // 0x2F, in two bytes, and is refused for being below 0x80.
    constexpr std::array<char32_t, 5> smallest{0, 0, 0x80, 0x800, 0x10000};
    if (character < smallest[size] || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return replacement;
    at += size - 1;
    return character;
}

/// Every `step`-th character from `first` to `last` is a small letter; `capital` belongs to the first.
struct SmallLetters {
    char32_t first;
    char32_t last;
    char32_t capital;
    // Two where capitals and small letters alternate.
    char32_t step = 1;
};

constexpr auto smallLetters = std::to_array<SmallLetters>({
    {U'a', U'z', U'A'},    {U'à', U'ö', U'À'},    {U'ø', U'þ', U'Ø'},    {U'ÿ', U'ÿ', U'Ÿ'},
    {U'ā', U'į', U'Ā', 2}, {U'ı', U'ı', U'I'},    {U'ĳ', U'ķ', U'Ĳ', 2}, {U'ĺ', U'ň', U'Ĺ', 2},
    {U'ŋ', U'ŷ', U'Ŋ', 2}, {U'ź', U'ž', U'Ź', 2}, {U'ș', U'ț', U'Ș', 2}, {U'ΐ', U'ΐ', U'Ϊ'},
    {U'ά', U'ά', U'Ά'},    {U'έ', U'ί', U'Έ'},    {U'ΰ', U'ΰ', U'Ϋ'},    {U'α', U'ρ', U'Α'},
    {U'ς', U'ς', U'Σ'},    {U'σ', U'ϋ', U'Σ'},    {U'ό', U'ό', U'Ό'},    {U'ύ', U'ώ', U'Ύ'},
    {U'а', U'я', U'А'},    {U'ѐ', U'џ', U'Ѐ'},    {U'ґ', U'ҿ', U'Ґ', 2},
});

char32_t capitalOf(char32_t character) {
    // From ā, ă is 2 further on, so its capital is Ā + 2, which is Ă. Ă itself is 1 from ā, fails
    // the step test and comes back unchanged.
    for (const SmallLetters& run : smallLetters)
        if (character >= run.first && character <= run.last && (character - run.first) % run.step == 0)
            return run.capital + (character - run.first);
    return character;
}

} // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();)
        characters += next(text, at);
    return characters;
}

std::string encode(char32_t character) {
    if (character < 0x80)
        return {static_cast<char>(character)};
    const int size = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
    // The shift leaves `size` one bits at the top of the low byte, and the cast drops the rest.
    // For three bytes that is 0xE0, so 0x20AC starts with 0xE2.
    std::string bytes{static_cast<char>(0xFF00U >> size | character >> 6 * (size - 1))};
    for (int shift = 6 * (size - 2); shift >= 0; shift -= 6)
        bytes += static_cast<char>(0x80 | (character >> shift & 0x3F));
    return bytes;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters)
        text += encode(character);
    return text;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count)
        next(text, at);
    return count;
}

std::string slice(std::string_view text, std::size_t first, std::size_t count) {
    const std::u32string characters = decode(text);
    // Without the limit, substr would throw for a start beyond the end; now the result is empty.
    return encode(characters.substr(std::min(first, characters.size()), count));
}

std::string reversed(std::string_view text) {
    std::u32string characters = decode(text);
    std::ranges::reverse(characters);
    return encode(characters);
}

std::string upper(std::string_view text) {
    std::u32string characters = decode(text);
    std::ranges::transform(characters, characters.begin(), capitalOf);
    return encode(characters);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // With no separator left, find gives its largest value. Capped to the text's size, it
        // makes the last piece end there and the loop stop.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

} // namespace quill::utf8
