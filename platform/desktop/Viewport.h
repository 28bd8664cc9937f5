#pragma once

#include "platform/Geometry.h"

#include <cmath>

namespace quill {

/// Where the stage stands in a window: as large as fits, centred, with its edges on whole pixels.
inline Rect viewport(int windowWidth, int windowHeight) {
    const double scale = std::min(windowWidth / stageArea.width, windowHeight / stageArea.height);
    const double width = std::max(1.0, std::round(stageArea.width * scale));
    const double height = std::max(1.0, std::round(stageArea.height * scale));
    return {std::floor((windowWidth - width) / 2), std::floor((windowHeight - height) / 2), width, height};
}

inline Point windowToStage(Point point, int windowWidth, int windowHeight) {
    const Rect view = viewport(windowWidth, windowHeight);
    return {(point.x - view.x) * stageArea.width / view.width,
            (point.y - view.y) * stageArea.height / view.height};
}

} // namespace quill
