/*
 * Runs the celebration as a chain of faces. Each animated face names the one that follows, and
 * enter() is called for it when the animation ends; only Waiting stops for the player. Fork then
 * splits the path, boards of numbers going to Numbers and the others to Ending. Each face builds
 * on the nodes the earlier ones added, so their order matters.
 */
#include "game/DoneClip.h"

#include "app/AppShell.h"
#include "game/Confetti.h"
#include "game/GameScreen.h"
#include "game/ModeButtonFace.h"
#include "platform/TextField.h"
#include "ui/Animation.h"
#include "ui/Badge.h"

namespace quill {
namespace {

constexpr Rect bannerArea{0, 0, stageArea.width, 158};
constexpr Point medalCentre{196, 44};
constexpr Rect titleArea{80, 80, 232, 36};
constexpr Rect lineArea{80, 118, 232, 24};

constexpr Rect footerArea{0, 636, stageArea.width, 64};
constexpr Rect continueArea{12, 7, 368, 48};
constexpr Rect exitArea{12, 7, 120, 48};
constexpr Rect nextArea{142, 7, 238, 48};

constexpr int arrivingFrames = 12;
constexpr int cheeringFrames = 26;
constexpr int leavingFrames = 19; ///< Outlasts a double tap on the continue button.

} // namespace

DoneClip::DoneClip(GameScreen& game)
    : Panel(transparent), game(game), banner(add<Box>(bannerArea, theme::ink)),
      footer(add<Box>(footerArea, theme::ink)) {
    name = "mcDone";
    enter(Face::Idle);
}

void DoneClip::enter(Face face) {
    AppShell& root = game.root;
    switch (face) {
    case Face::Idle:
        hide();
        break;
    case Face::Arriving:
        show();
        addGreeting();
        animateTo(Face::Cheering, arrivingFrames, [this](double t) {
            // The banner slides down from -158 to 0 while the footer rises from 700, just below
            // its place, to 636.
            banner.moveTo({0, -bannerArea.height * (1 - easeOut(t))});
            footer.moveTo({0, footerArea.y + footerArea.height * (1 - easeOut(t))});
        });
        break;
    case Face::Cheering: {
        auto& confetti = banner.add<Confetti>(bannerArea);
        // The button has no action yet, so taps during the confetti do nothing. It answers once
        // Waiting is reached.
        btnQ = &footer.add<Button>("btnQ", continueArea, theme::action,
                                   Caption{.text = "Continue", .size = 19}, nullptr);
        animateTo(Face::Waiting, cheeringFrames, [this, &confetti](double t) {
            confetti.setProgress(t);
            btnQ->setAlpha(phase(t, 0.5, 1));
        });
        break;
    }
    case Face::Waiting:
        btnQ->onPress = [this] { enter(Face::Leaving); };
        break;
    case Face::Leaving:
        // A second tap during the fade would otherwise start this face again.
        btnQ->onPress = nullptr;
        animateTo(Face::Fork, leavingFrames, [this](double t) { btnQ->setAlpha(1 - t); });
        break;
    case Face::Fork:
        // The next buttons use the same strip, 12 to 380, so the old one has to go first.
        discard(btnQ);
        enter(game.numbering ? Face::Numbers : Face::Ending);
        break;
    case Face::Ending:
        if (game.level > languageLevels && root.sopic.autoSubmit() == AutoSubmit::Off)
            offerNextAndExit();
        else
            game.finalEnd();
        break;
    case Face::Numbers:
        offerNextAndExit();
        // The finished round was added to the total before the celebration began, so the number
        // sent includes it.
        if (root.sopic.autoSubmit() == AutoSubmit::On)
            root.submit(root.sopic.numbers());
        break;
    }
}

void DoneClip::animateTo(Face next, int frames, std::function<void(double)> show) {
    // The next face is copied into the callback, which outlives this call.
    playing = animate(game.root.loop(), frames, std::move(show), [this, next] { enter(next); });
}

void DoneClip::addGreeting() {
    const bool forPoints = game.root.sopic.autoSubmit() != AutoSubmit::Off;
    banner.add<Medal>(medalCentre, "star", 56);
    banner.add<TextField>(titleArea, "All found!", TextStyle{Font::Black, 30, white, Align::Centre});
    // With points off the limit is 1, which must not be shown as a score.
    banner.add<TextField>(lineArea, forPoints ? '+' + std::to_string(game.limit) + " POINTS" : "NICELY DONE",
                          theme::title.in(theme::gold).centred());
}

void DoneClip::offerNextAndExit() {
    footer.add<Button>("btnExit", exitArea, theme::plain.rounded(16), Caption{.text = "Exit"},
                       [this] { game.finalExit(); });
    footer.add<ModeButtonFace>("btnNext", nextArea, game.root.firstTyp, [this] { game.finalRestart(); });
}

} // namespace quill
