#pragma once

#include "platform/Bitmap.h"

#include <map>
#include <string>
#include <string_view>

namespace quill {

/// Rasterised art. A piece is made once for each size and kept while frames go on using it.
class ArtCache {
public:
    const Bitmap& get(std::string_view name, int width);
    /// Drops whatever the frame just drawn did not use.
    void endFrame();

private:
    using Pieces = std::map<std::pair<std::string, int>, Bitmap>;

    Pieces thisFrame;
    Pieces lastFrame;
};

} // namespace quill
