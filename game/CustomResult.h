#pragma once

#include "game/Background.h"

namespace quill {

class GameScreen;

/// The result of a board of the player's own words, which counts for no leaderboard.
class CustomResult : public Background {
public:
    explicit CustomResult(GameScreen& game);
};

} // namespace quill
