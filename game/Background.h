#pragma once

#include "platform/Decimal.h"
#include "platform/Drawables.h"

namespace quill {

/// The picture behind a board. Its faces are the files in art/backgrounds.
class Background : public Picture {
public:
    static constexpr int faceCount = 16;
    static constexpr int defaultFace = 14;

    explicit Background(int face) : Picture(stageArea, artOf(face)) {}

    void setFace(int face) { setArt(artOf(face)); }

private:
    static std::string artOf(int face) { return "backgrounds/" + twoDigits(face); }
};

} // namespace quill
