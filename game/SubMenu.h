#pragma once

#include "ui/Panel.h"

namespace quill {

class GameScreen;
class ListState;

/// Drops down over the daily list, leaving the header and its menu button free.
class SubMenu : public Panel {
public:
    SubMenu(GameScreen& game, ListState& list);
};

} // namespace quill
