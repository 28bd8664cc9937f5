/*
 * Solves puzzles from the drawn frame alone: letters and listed words are read from a Sight, each
 * word is searched for in the grid, and the finger is dragged from its first letter to its last.
 * Around this stand the steps that bring a player into a daily puzzle and out of a finished game.
 */
#include "tests/support/Solver.h"

#include "game/BoardLayout.h"
#include "platform/Utf8.h"

namespace quill::test {

SeenBoard::SeenBoard(Player& player) {
    constexpr Rect listArea{0, 70, stageArea.width, 90};
    // Cells without a drawn letter stay blank.
    std::ranges::fill(letters, U' ');
    for (const Sight::Text& text : player.look().texts) {
        const Point at = text.box.centre();
        // A text's centre decides where it belongs; in the grid, the division cuts its position
        // down to a column and a row.
        if (listArea.contains(at))
            words.push_back(text.text);
        else if (gridArea.contains(at))
            letters[{static_cast<int>((at.x - offset.x) / spacing),
                     static_cast<int>((at.y - offset.y) / spacing)}] = utf8::decode(text.text).front();
    }
}

SeenBoard::Span SeenBoard::locate(const std::string& word) const {
    const std::u32string wanted = utf8::decode(word);
    const int length = static_cast<int>(wanted.size());
    // Tries each cell as the first letter in eight directions, and returns the first full match.
    for (int cell = 0; cell < puzzleSize * puzzleSizeY; ++cell) {
        const GridPoint from{cell % puzzleSize, cell / puzzleSize};
        for (const GridPoint step :
             {GridPoint{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}) {
            int i = 0;
            // The grid test comes before the letter is read, so the search stops at the edge.
            while (i < length && from.along(step, i).isOnGrid() && letters[from.along(step, i)] == wanted[i])
                ++i;
            // The last letter is length - 1 steps away: three letters from (2, 0) along (1, 0) end
            // at (4, 0).
            if (i == length)
                return {from, from.along(step, length - 1)};
        }
    }
    throw std::runtime_error(word + " is listed but not in the grid");
}

void solve(Player& player) {
    // Read once before the first drag, so marks left by found words cannot disturb the search.
    const SeenBoard board(player);
    for (const std::string& word : board.words) {
        const auto [from, to] = board.locate(word);
        player.drag(from, to);
    }
}

void passDoneClip(Player& player) {
    player.wait(1s);
    player.press("btnQ");
    player.wait(300ms);
}

void finishWith(Player& player, int points) {
    // A point is lost every half second: 964 points take 36 * 500 ms, or 18 s. More than 1000
    // cannot be asked for.
    player.wait((1000 - points) * 500ms);
    solve(player);
    passDoneClip(player);
}

// Each row's number is appended to its field names, as in id0 and category0. The total is given
// separately and may differ from the rows sent.
std::string dailyReply(const std::vector<ListedPuzzle>& puzzles, int total) {
    FormFields fields{{"cant", std::to_string(puzzles.size())}, {"total", std::to_string(total)}};
    for (std::size_t row = 0; row < puzzles.size(); ++row) {
        const std::string n = std::to_string(row);
        fields.insert(fields.end(), {{"id" + n, puzzles[row].id},
                                     {"category" + n, puzzles[row].title},
                                     {"datum" + n, "2024-05-18"},
                                     {"mapcode" + n, puzzles[row].words}});
    }
    return encodeForm(fields);
}

void startDaily(Player& player, const ListedPuzzle& puzzle) {
    // Forgets older requests, so that the answer below cannot go to one left open earlier.
    player.http.open.clear();
    player.press("b1");
    player.http.answer("loadLexi", dailyReply({puzzle}, 1));
    player.press("btn");
}

} // namespace quill::test
