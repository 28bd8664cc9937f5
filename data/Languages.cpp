/*
 * Looks up a word list by its language's code; an index outside the table throws.
 */
#include "data/Languages.h"

namespace quill {

std::string_view embeddedWords(std::string_view name);

std::string_view wordListOf(LanguageIndex index) {
    return embeddedWords(languageAt(index).code);
}

} // namespace quill
