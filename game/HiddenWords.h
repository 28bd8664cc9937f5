#pragma once

#include "platform/TextField.h"

namespace quill {

class HintMarker;

/// The list above the grid, four words to a row, with its marks beneath the letters.
class HiddenWords : public Node {
public:
    explicit HiddenWords(const std::vector<std::string>& words);

    /// Marks the last word that the selection spells, forwards or backwards.
    void hint(const std::string& selection);
    void hideHint();
    /// Strikes through every listing of the word.
    void strike(const std::string& word);

private:
    HintMarker& h;
    Node& holder; ///< Of the strike-through marks.
    std::vector<const TextField*> fields;
};

} // namespace quill
