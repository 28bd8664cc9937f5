/*
 * Collects up to twelve words and hands them to the game screen as one comma-separated string. The
 * on-screen keyboard and the hardware keys both end in writeChar and erase, which change the
 * selected field, then its tick, then the stored words and the Play button. Play checks for
 * duplicates before it starts a board.
 */
#include "game/WordEditor.h"

#include "app/AppShell.h"
#include "game/GameScreen.h"
#include "game/ListState.h"
#include "game/WordField.h"
#include "platform/Utf8.h"
#include "ui/Header.h"
#include "ui/LetterKeyboard.h"

namespace quill {
namespace {

constexpr Rect firstField{12, 86, 180, 44};
constexpr Point fieldStep{188, 52};
constexpr Rect infoArea{12, 402, 368, 26};
constexpr double keyboardY = 440;
constexpr Rect eraseArea{12, 628, 144, 54};
constexpr Rect playArea{166, 628, 214, 54};
constexpr double dimmed = 0.2;

} // namespace

WordEditor::WordEditor(GameScreen& game, ListState& list) : game(game), ownwords(game.root.stores()) {
    name = "editor";
    add<Header>("Own puzzle").addButton(Header::Slot::Start, "btnClose", "left", [&list] {
        list.closeEditor();
    });
    for (int number = 1; number <= OwnWords::fieldCount; ++number) {
        // Numbers run across and then down: field 4 gets column 1 and row 1, so it starts at x 200
        // and y 138.
        const int column = (number - 1) % 2;
        const int row = (number - 1) / 2;
        auto& field = add<WordField>(number, firstField.moved(fieldStep.x * column, fieldStep.y * row),
                                     ownwords.word(number));
        // The reference is to the field itself, not to a variable of the loop, so it still holds
        // when the field is pressed.
        field.onPress = [this, &field] { chooseField(field); };
        fields.push_back(&field);
    }
    tf_info =
        &add<TextField>(infoArea, "Tap a field and type a word of 3 to 7 letters", theme::label.centred());
    add<LetterKeyboard>(
        keyboardY, [this](std::string_view letter) { writeChar(letter); }, [this] { erase(); });
    add<Button>("btnErase", eraseArea, theme::plain.rounded(16), Caption{"trash", "Erase all"},
                [this] { eraseGame(); });
    btnPlay = &add<Button>("btnPlay", playArea, theme::action, Caption{"play", "Play", Font::Bold, 19},
                           [this] { playMe(); });
    chooseField(*fields.front());
    showPlay();
}

// The result depends on the key alone, so a typing key that the field refuses gives the same
// answer as one it takes.
bool WordEditor::keyDown(const KeyPress& press) {
    if (press.key == Key::Backspace)
        erase();
    else if (selected->tf.accepts(press))
        writeChar(utf8::upper(utf8::encode(press.character)));
    return press.isTyping();
}

// Each field gets a new face here, so choosing one also clears the marks of duplicates.
void WordEditor::chooseField(WordField& field) {
    selected = &field;
    for (WordField* each : fields) {
        each->setFace(each == selected ? WordField::Face::Selected : WordField::Face::Normal);
        each->tf.setCaret(each == selected ? theme::teal : transparent);
    }
}

void WordEditor::writeChar(std::string_view letter) {
    selected->tf.append(letter);
    // Cutting after the append drops the eighth letter: PICTURE and an S stay PICTURE.
    selected->tf.cutTo(OwnWords::longest);
    selected->checkCorrectLength();
    showFinalWords();
}

void WordEditor::erase() {
    selected->tf.eraseLast();
    selected->checkCorrectLength();
    showFinalWords();
}

void WordEditor::eraseGame() {
    for (WordField* field : fields) {
        field->tf.setText("");
        field->checkCorrectLength();
    }
    chooseField(*fields.front());
    showFinalWords();
}

// Stores every field and rebuilds the game's words from those that count. CAT, AB and HORSE give
// "CAT,HORSE", and the second field is stored as empty.
void WordEditor::showFinalWords() {
    std::string words;
    for (const WordField* field : fields) {
        // A word cut too short is stored as none, or it would come back on the next visit.
        ownwords.setWord(field->number, field->counts() ? field->word() : "");
        if (field->counts())
            words.append(words.empty() ? "" : ",").append(field->word());
    }
    game.customWords = words;
    showPlay();
}

void WordEditor::showPlay() {
    // The alpha is also the button's state: playMe goes on only if it is exactly 1.
    btnPlay->setAlpha(std::ranges::any_of(fields, &WordField::counts) ? 1 : dimmed);
}

void WordEditor::playMe() {
    if (btnPlay->alpha() != 1)
        return;
    if (markDuplicates()) {
        tf_info->setText("THERE ARE 2 OR MORE SAME WORDS!");
        tf_info->setColor(theme::alarm);
        return;
    }
    // Words loaded from the store have not reached the game if nothing was typed on this visit, so
    // they are handed over here.
    showFinalWords();
    game.startFromEditor();
}

bool WordEditor::markDuplicates() {
    bool found = false;
    for (WordField* field : fields) {
        // Empty fields are left out, or any two of them would count as the same word. Shorter
        // words than can be played are still compared.
        if (!field->word().empty() && std::ranges::count(fields, field->word(), &WordField::word) > 1) {
            field->setFace(WordField::Face::Duplicate);
            found = true;
        }
    }
    return found;
}

} // namespace quill
