/*
 * Draws a language's flag, found by the language's code, with a faint border over its edge.
 */
#pragma once

#include "data/Languages.h"
#include "platform/Drawables.h"
#include "ui/Theme.h"

namespace quill {

class Flag : public Picture {
public:
    // The height is two thirds of the width: 27 wide gives 18 high.
    Flag(Point centre, double width, LanguageIndex index)
        : Picture(Rect::around(centre, width, width * 2 / 3),
                  "flags/" + std::string(languageAt(index).code)) {}

private:
    void paint(Canvas& canvas) const override {
        Picture::paint(canvas);
        canvas.border(bounds(), theme::ink.withAlpha(0.2), 0, 1); // Or a white stripe would vanish.
    }
};

} // namespace quill
