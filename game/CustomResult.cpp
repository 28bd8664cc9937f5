/*
 * Builds the result card for a board of the player's own words, over the background chosen in the
 * word store. It only reads the points that the finished round left in game.limit and sends
 * nothing. The buttons hand control back to the game screen.
 */
#include "game/CustomResult.h"

#include "app/AppShell.h"
#include "game/Confetti.h"
#include "game/GameScreen.h"
#include "platform/TextField.h"
#include "ui/Badge.h"
#include "ui/Button.h"

namespace quill {
namespace {

constexpr Rect cardArea{16, 140, 360, 400};
constexpr Rect confettiArea{36, 20, 360, 150};
constexpr Point medalCentre{180, 66};
constexpr Rect titleArea{24, 112, 312, 30};
constexpr Rect scoreArea{24, 152, 312, 60};
constexpr Rect unitArea{24, 212, 312, 20};
constexpr Rect againArea{24, 256, 312, 54};
constexpr Rect exitArea{24, 324, 150, 50};
constexpr Rect menuArea{186, 324, 150, 50};

} // namespace

CustomResult::CustomResult(GameScreen& game) : Background(game.sopic_words.chosenBc()) {
    const bool forPoints = game.root.sopic.autoSubmit() != AutoSubmit::Off;
    auto& card = add<Card>(cardArea, theme::dark.rounded(26));
    auto& confetti = card.add<Confetti>(confettiArea);
    confetti.setScale(0.8);
    // No animation runs here: full progress shows the scraps already landed.
    confetti.setProgress(1);
    card.add<Medal>(medalCentre, "pencil");
    card.add<TextField>(titleArea, "Puzzle solved!", theme::heading.in(white).centred());
    // With points off the limit is 1, a mere mark of having played, so a dash stands in for it.
    card.add<TextField>(scoreArea, forPoints ? std::to_string(game.limit) : "-", theme::hugeNumber).name =
        "tf_score";
    card.add<TextField>(unitArea, "POINTS", theme::spaced);

    // Exit and Menu share this one action.
    const auto leave = [&game] { game.exitMenu(); };
    card.add<Button>("btnAgain", againArea, theme::action, Caption{"refresh", "Play again"},
                     [&game] { game.playAgain(); });
    card.add<Button>("btnExit", exitArea, theme::plain, Caption{"left", "Exit"}, leave);
    card.add<Button>("btnMenu", menuArea, theme::plain, Caption{"menu", "Menu"}, leave);
}

} // namespace quill
