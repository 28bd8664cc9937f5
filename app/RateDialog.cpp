/*
 * Shows one message card at a time in a dialog that the shell keeps and reuses. Opening it clears
 * the previous card, makes the node visible and builds the card for the requested face. Rating
 * from the prompt goes through the shell and then swaps the prompt for the thanks.
 */
#include "app/RateDialog.h"

#include "app/AppShell.h"
#include "ui/MessageCard.h"

namespace quill {

void RateDialog::open(Face face) {
    using Content = MessageCard::Content;
    // Captures nothing but the dialog, so the handlers given to the buttons still work after
    // open() has returned.
    const auto close = [this] { closeMe(); };
    removeChildren();
    show();
    switch (face) {
    case Face::Prompt: {
        const Content prompt{"star", "Enjoying Quill Maze?",
                             "A rating takes a moment, and helps other players find the game."};
        auto& card = add<MessageCard>(prompt, 2, 2);
        card.addButton("btnRate", {.text = "Rate the game"}).onTap = [this] { rateMe(); };
        card.addButton("btnLater", {.text = "Later"}).onTap = close;
        break;
    }
    case Face::Thanks: {
        const Content thanks{"heart", "Thank you!", "It means a lot to our small team."};
        add<MessageCard>(thanks, 1, 1).addButton("btnClose", {.text = "Back to the game"}).onTap = close;
        break;
    }
    case Face::Notice: {
        const Content welcome{
            "quill", "Welcome!",
            "Drag from a word’s first letter to its last: across, down or diagonally, either "
            "way round. Points start at 1000 and fall by two each second, so be quick!"};
        add<MessageCard>(welcome, 4, 1).addButton("btnClose", {.text = "Let’s play"}).onTap = close;
        break;
    }
    }
}

void RateDialog::rateMe() {
    // This also records the rating, so setUpMenu() will not prompt again.
    root.rate();
    open(Face::Thanks);
}

} // namespace quill
