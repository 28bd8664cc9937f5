/*
 * Lays out the result screen and takes a nickname from typing to posting. Nodes are added from
 * back to front, so the consent card, added last, lies over the keyboard. Pressing submit saves
 * the nickname and checks it, then either posts at once or shows the card, whose Yes button posts.
 * The overlay does the sending, while showSending() and showFailure() change only what the form
 * displays.
 */
#include "leaderboard/SubmitForm.h"

#include "app/AppShell.h"
#include "game/GameScreen.h"
#include "leaderboard/Leaderboard.h"
#include "leaderboard/ShareButtons.h"
#include "platform/Paragraph.h"
#include "platform/Utf8.h"
#include "ui/Badge.h"
#include "ui/Header.h"
#include "ui/LetterKeyboard.h"
#include "ui/Panel.h"

namespace quill {
namespace {

constexpr std::size_t longestName = 20;

constexpr Point medalCentre{196, 112};
constexpr Rect pointsArea{96, 158, 200, 60};
constexpr Rect unitArea{96, 216, 200, 20};
constexpr Rect overallArea{20, 244, 352, 24};
constexpr Rect shareArea{300, 170, 80, 58};

// Reaches down to 290 + 440 = 730, past the stage's bottom edge at 700, so the sheet's lower
// corners, rounded by 26, stay out of sight.
constexpr Rect sheetArea{0, 290, stageArea.width, 440};
constexpr Rect labelArea{22, 310, 348, 22};
constexpr Rect nameArea{19, 335, 354, 56};
constexpr double keyboardY = 424;
constexpr Rect submitArea{20, 620, 352, 56};
constexpr Rect infoArea{20, 620, 352, 28};

// The question takes the keyboard's place, well away from the finger that pressed submit.
constexpr Rect consentArea{4, 404, 384, 200};

} // namespace

SubmitForm::SubmitForm(AppShell& root, Leaderboard& overlay, const std::string& overall)
    : root(root), overlay(overlay) {
    addResult(overall);
    add<Box>(sheetArea, theme::paper, 26).blockTouches();
    addNameEntry();
    // The status line and the reassurance share the submit button's place. The button is added
    // after them and covers them until showSending() hides it.
    tf_info = &add<TextField>(infoArea, "", theme::title.in(theme::muted).centred());
    reassurance = &add<TextField>(infoArea.moved(0, 26), "Your total is safe, and goes with your next score.",
                                  theme::caption.centred());
    reassurance->hide();
    btnSubmit = &add<Button>("btnSubmit", submitArea, theme::action,
                             Caption{"", "Submit score", Font::Bold, 19}, [this] { submitMe(); });
    addConsent();
}

void SubmitForm::addResult(const std::string& overall) {
    // There may be no game at all, so the pointer is tested first; without one the form shows
    // ordinary points.
    const bool numbers = root.game && root.game->numbering;
    if (numbers) {
        root.gameMode = numbersMode;
        add<Panel>(theme::ink); // Otherwise the root's results screen is the backdrop.
    }
    add<Header>("Well done!").addButton(Header::Slot::End, "btnClose2", "close", [this] {
        root.closeLeaderboard();
    });
    add<Medal>(medalCentre, numbers ? "hash" : "trophy").name = "CCC";
    const Points points = numbers ? root.sopic.numbers() : root.word_id_points;
    // The share button below keeps a reference to this field and reads its text when sharing, so
    // the field must live as long as the button does.
    const auto& tf_level = add<TextField>(pointsArea, std::to_string(points), theme::hugeNumber);
    add<TextField>(unitArea, numbers ? "NUMBERS TOTAL" : "POINTS", theme::spaced);
    auto& score = add<TextField>(overallArea, overall, theme::title.in(theme::gold).centred());
    score.setVisible(!numbers);
    add<ShareResultButton>(root, shareArea, tf_level);
}

void SubmitForm::addNameEntry() {
    add<TextField>(labelArea, "Your nickname", theme::label);
    auto& well = add<Card>(nameArea, theme::plain);
    well.setBorder(theme::teal);
    // The input is a child of the card, so it takes the card's bounds, which start at 0, 0, and
    // not nameArea, which is in the form's coordinates.
    tf_name = &well.add<TextInput>(well.bounds(), theme::heading, "a-zA-Z0-9");
    tf_name->setPadding(18);
    tf_name->setCaret(theme::teal);
    tf_name->setText(root.nick);
    add<LetterKeyboard>(
        keyboardY, [this](std::string_view letter) { writeChar(letter); }, [this] { erase(); })
        .addBlankKey();
}

void SubmitForm::addConsent() {
    consent = &add<Card>(consentArea, theme::dark.rounded(20));
    consent->blockTouches();
    consent->hide();
    consent->add<Icon>(Point{32, 32}, "shield", theme::gold);
    consent->add<TextField>(Rect{54, 18, 310, 28}, "Join the leaderboard?", TextStyle{Font::Bold, 19, white});
    consent->add<Paragraph>(
        Rect{20, 52, 344, 68},
        "Your nickname and your score will be sent to the leaderboard, where other players "
        "can see them. Once you agree, we won’t ask again.",
        theme::body.in(theme::mist));
    consent->add<Button>("btnNo", Rect{20, 132, 166, 50}, theme::plain, Caption{.text = "No"},
                         [this] { closeConsent(); });
    consent->add<Button>("btnYes", Rect{198, 132, 166, 50}, theme::Look{theme::gold}, Caption{.text = "Yes"},
                         [this] { finalSubmit(); });
}

bool SubmitForm::keyDown(const KeyPress& press) {
    if (press.key == Key::Backspace)
        erase();
    else if (tf_name->accepts(press))
        writeChar(utf8::encode(press.character));
    // A typing key counts as handled even when the field refuses its character, so it goes no
    // further to nodes beneath. Back, Menu and Search are passed on.
    return press.isTyping();
}

void SubmitForm::submitMe() {
    root.nick = tf_name->text();
    root.saveNick(root.nick);
    // An empty name ends the attempt here, before any question about consent.
    if (!checkName())
        return;
    if (root.sopic.consent())
        finalSubmit();
    else
        consent->show();
}

void SubmitForm::finalSubmit() {
    // The answer is saved before the name is checked, so it is kept even when a name that was
    // emptied in the meantime stops the post.
    root.saveConsent(true);
    consent->hide();
    if (checkName()) // It may have been retyped while the question stood.
        overlay.submitResult(root.toSubmit, tf_name->text());
}

/// Cuts the name to size. An empty one is replaced, and is not to be posted.
bool SubmitForm::checkName() {
    tf_name->cutTo(longestName);
    if (!tf_name->text().empty())
        return true;
    tf_name->setText(SettingsStore::guest);
    return false;
}

void SubmitForm::showSending() {
    // A hidden node takes no touches, so this both uncovers the status line and prevents another
    // press of submit.
    btnSubmit->hide();
    tf_info->setText("Sending your score…");
}

void SubmitForm::showFailure(const std::string& message) {
    tf_info->setText(message);
    tf_info->setColor(theme::alarm);
    reassurance->show();
}

} // namespace quill
