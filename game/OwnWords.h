#pragma once

#include "platform/Stores.h"

namespace quill {

/// The store "ownwords": the words of the editor's fields, numbered from 1.
class OwnWords {
public:
    static constexpr int fieldCount = 12;
    static constexpr std::size_t shortest = 3;
    static constexpr std::size_t longest = 7;

    explicit OwnWords(Stores& stores);

    /// Empty unless the field holds a word that could have been typed.
    std::string word(int field) const;
    /// Not flushed.
    void setWord(int field, const std::string& word);

private:
    LocalStore& store;
};

} // namespace quill
