#pragma once

#include "app/Codes.h"
#include "platform/TextField.h"

namespace quill {

class GameScreen;

/// One puzzle in a list, daily or archive.
class EntryMap : public Node {
public:
    static constexpr double height = 50.6;

    struct Content {
        LevelCode id;
        std::string mapCode;
        std::string title;
        std::string secondLine;
        bool played;
        std::size_t index; ///< Neighbours take the four backgrounds in turn.
    };

    EntryMap(GameScreen& game, double y, const Content& content);

    /// Starts the title's marquee, if it is too long to stand still.
    void startTimer();
    void endTimer() { tm.cancel(); }

    const LevelCode id;
    const std::string mapCode; ///< The puzzle's words, separated by commas.

private:
    void addPlayedMark(bool played);
    void addButtons();

    GameScreen& game;
    std::string word; ///< The whole title.
    TextField* tf_category;
    Timer tm;
};

} // namespace quill
