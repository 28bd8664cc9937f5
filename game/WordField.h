#pragma once

#include "platform/TextInput.h"
#include "ui/Card.h"

namespace quill {

/// One of the editor's twelve words.
class WordField : public Card {
public:
    enum class Face { Normal = 1, Selected, Duplicate };

    WordField(int number, Rect frame, const std::string& word);

    const std::string& word() const { return tf.text(); }
    /// Whether the word is long enough to be played.
    bool counts() const;

    void setFace(Face face);
    /// Ticks the field if its word counts.
    void checkCorrectLength();

    const int number;
    TextInput& tf;

private:
    Node& mcTick;
    Node& label;
    Node& warning; ///< Takes the place of the label on a duplicate.
};

} // namespace quill
