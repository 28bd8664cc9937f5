/*
 * Posts a finished game's score and leads from the form to the tables. submitResult sends the
 * fields and sets the root's gameMode; a successful answer then swaps the form for ScoreViews,
 * which reads that mode.
 */
#include "leaderboard/Leaderboard.h"

#include "app/AppShell.h"
#include "leaderboard/ScoreViews.h"
#include "leaderboard/SubmitForm.h"

namespace quill {

Leaderboard::Leaderboard(AppShell& root)
    : root(root), art(add<Node>(stageArea.moved(-shownX / shownScale, 0))) {
    art.setScale(1 / shownScale);
}

void Leaderboard::showForm(const std::string& overall) {
    form = &art.add<SubmitForm>(root, *this, overall);
}

void Leaderboard::showViews() {
    discard(form);
    art.add<ScoreViews>(root);
}

void Leaderboard::submitResult(Points total, const std::string& nickname) {
    FormFields fields{
        {"nickname", nickname}, {"score", std::to_string(total)}, {"gameid", std::to_string(root.gameID)}};
    // Added before gameMode changes below, so the post carries the mode that was played.
    if (root.gameMode != 0)
        fields.emplace_back("gameMode", std::to_string(root.gameMode));

    if (root.game) { // Only a numbers board stays beneath the form.
        root.gameMode = numbersMode;
    } else if (root.word_id != 0) {
        fields.emplace_back("word_id", std::to_string(puzzleMode(root.word_id)));
        fields.emplace_back("word_id_points", std::to_string(root.word_id_points));
        // A word_id below languageLevels leads to that puzzle's own table, others to the current
        // language's total.
        root.gameMode = root.word_id < languageLevels ? puzzleMode(root.word_id)
                                                      : languageMode(root.myLang.currentLang());
    }

    const HttpRequest request{root.build.scoreHost + "/submitAirTest.php", encodeForm(fields)};
    posting = root.platform.http.send(request, [this](const HttpResult& answer) {
        if (answer)
            handleLoadSuccessful();
        else
            handleLoadError();
    });
    form->showSending();
}

void Leaderboard::handleLoadError() {
    // Only success discards the form, so it is still there to show this.
    form->showFailure("CONNECTION FAILED");
}

} // namespace quill
