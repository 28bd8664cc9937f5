#pragma once

#include <array>
#include <string_view>

namespace quill {

/// A language by its place in `languages`, counted from 1.
using LanguageIndex = int;

struct Language {
    std::string_view code; ///< Names its word list and its flag.
    std::string_view name;
    std::string_view nativeName;
};

/// Stored choices, totals and score tables go by this order, so it never changes.
inline constexpr auto languages = std::to_array<Language>({
    {"en", "English", "English"},     {"es", "Spanish", "Español"},      {"de", "German", "Deutsch"},
    {"fr", "French", "Français"},     {"pt", "Portuguese", "Português"}, {"pl", "Polish", "Polski"},
    {"it", "Italian", "Italiano"},    {"cs", "Czech", "Čeština"},        {"ru", "Russian", "Русский"},
    {"tr", "Turkish", "Türkçe"},      {"sv", "Swedish", "Svenska"},      {"sk", "Slovak", "Slovenčina"},
    {"fi", "Finnish", "Suomi"},       {"hu", "Hungarian", "Magyar"},     {"nl", "Dutch", "Nederlands"},
    {"bg", "Bulgarian", "Български"}, {"id", "Indonesian", "Indonesia"}, {"hr", "Croatian", "Hrvatski"},
    {"el", "Greek", "Ελληνικά"},      {"no", "Norwegian", "Norsk"},      {"da", "Danish", "Dansk"},
    {"fil", "Filipino", "Filipino"},
});

inline constexpr int languageCount = languages.size();
inline constexpr LanguageIndex english = 1;
inline constexpr LanguageIndex russian = 9;

constexpr const Language& languageAt(LanguageIndex index) {
    return languages.at(index - 1);
}

/// The language's built-in words, separated by commas.
std::string_view wordListOf(LanguageIndex index);

} // namespace quill
