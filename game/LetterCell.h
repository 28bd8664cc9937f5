#pragma once

#include "app/SettingsStore.h"
#include "game/BoardLayout.h"
#include "platform/TextField.h"

namespace quill {

/// One letter of the grid. It takes touches over its letter's field, so the letter size also sets
/// the touch area.
class LetterCell : public Node {
public:
    LetterCell(GridPoint point, char32_t letter);

    void setSize(LetterSize size);
    void setColor(Color color) { field.setColor(color); }

private:
    Point pos; ///< What the place of each size is counted from.
    TextField& field;
};

} // namespace quill
