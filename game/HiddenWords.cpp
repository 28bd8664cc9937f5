/*
 * Lays out the words above the grid and marks them as the player drags and finds them. The
 * constructor makes one text field per word and keeps pointers to them in list order, which hint
 * and strike search by exact text. One pill is moved from word to word, while each strike adds a
 * line that stays.
 */
#include "game/HiddenWords.h"

#include "platform/Utf8.h"
#include "ui/Theme.h"

namespace quill {
namespace {

constexpr TextStyle letterFormat2{Font::Medium, 14, black, Align::Centre};
constexpr int wordsPerRow = 4;
constexpr Rect firstField{0, 75, 95, 42};
// Less than the 42 of a field's height, so the fields of neighbouring rows overlap by 14; the
// letters sit near the top of each.
constexpr double rowStep = 28;
constexpr Point hintSpot{47, 10}; ///< In a field: the middle of its letters.
constexpr Point strikeSpot{47, 9};

Point spotOf(const TextField& field, Point spot) {
    return Point{field.frame().x, field.frame().y} + spot;
}

class CrossLine : public Node {
public:
    explicit CrossLine(const TextField& word) : word(word) {
        name = "CrossLine";
        moveTo(spotOf(word, strikeSpot));
    }

private:
    void paint(Canvas& canvas) const override {
        canvas.fill(Rect::around({0, 1}, word.inkBounds(canvas).width + 8, 3), theme::coral, 1.5);
    }

    const TextField& word;
};

} // namespace

/// A gold pill behind the word that the finger has just spelled.
class HintMarker : public Node {
public:
    HintMarker() { name = "h"; }

    void pointAt(const TextField* field) {
        word = field;
        setVisible(word != nullptr);
        if (word)
            moveTo(spotOf(*word, hintSpot));
    }

private:
    void paint(Canvas& canvas) const override {
        // Ink of 60 gives a pill of 84, while ink of 80 would give 104 and is held to 93, so the
        // pill stays inside its column.
        const double width = std::min(word->inkBounds(canvas).width + 24, firstField.width - 2);
        canvas.fill(Rect::around({}, width, 24), theme::gold, 12);
    }

    const TextField* word = nullptr;
};

HiddenWords::HiddenWords(const std::vector<std::string>& words) : h(add<HintMarker>()), holder(add<Node>()) {
    // The marker has no word yet, and its paint reads one, so it must start hidden.
    hideHint();
    auto& wordsSprite = add<Node>();
    for (int i = 0; i < std::ssize(words); ++i) {
        // The sixth word, i = 5, gets column 1 and row 1, so its field starts at x 95 and y 103.
        const int column = i % wordsPerRow;
        const int row = i / wordsPerRow;
        auto& field = wordsSprite.add<TextField>(firstField.moved(firstField.width * column, rowStep * row),
                                                 words[i], letterFormat2);
        field.setMidline(hintSpot.y);
        field.setPadding(6);
        fields.push_back(&field);
    }
}

// A selection that matches nothing leaves the marker as it was; taking it away is left to
// hideHint.
void HiddenWords::hint(const std::string& selection) {
    const std::string backwards = utf8::reversed(selection);
    for (const TextField* field : fields)
        if (field->text() == selection || field->text() == backwards)
            h.pointAt(field);
}

void HiddenWords::hideHint() {
    h.pointAt(nullptr);
}

void HiddenWords::strike(const std::string& word) {
    for (const TextField* field : fields)
        if (field->text() == word)
            holder.add<CrossLine>(*field);
    hideHint();
}

} // namespace quill
