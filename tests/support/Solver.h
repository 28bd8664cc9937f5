#pragma once

#include "tests/support/Player.h"

namespace quill::test {

/// A board as it was drawn: its letters, and the words listed above them.
struct SeenBoard {
    struct Span {
        GridPoint from;
        GridPoint to;
    };

    explicit SeenBoard(Player& player);

    /// Throws when the grid does not spell the word.
    Span locate(const std::string& word) const;

    Grid<char32_t> letters;
    Texts words;
};

/// Drags over every listed word.
void solve(Player& player);
/// Waits for the end-of-game clip, and continues from it.
void passDoneClip(Player& player);
/// Thinks until the board is worth `points`, solves it and continues.
void finishWith(Player& player, int points);

struct ListedPuzzle {
    std::string id;
    std::string title = "Pets";
    std::string words = "cat,dog,hamster";
};

/// A reply of the puzzle host.
std::string dailyReply(const std::vector<ListedPuzzle>& puzzles, int total);
/// From the main menu to the board of a daily puzzle.
void startDaily(Player& player, const ListedPuzzle& puzzle);

} // namespace quill::test
