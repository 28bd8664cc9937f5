/*
 * Keeps rasterised art in two maps, one for the frame being drawn and one for the frame before. A
 * piece asked for again moves to the current map, and ending the frame drops those left behind.
 */
#include "platform/desktop/ArtCache.h"

#include "platform/desktop/Assets.h"
#include "platform/desktop/Decoding.h"

#include <utility>

namespace quill {

const Bitmap& ArtCache::get(std::string_view name, int width) {
    const Pieces::key_type key{name, width};
    thisFrame.insert(lastFrame.extract(key));
    const auto [piece, isNew] = thisFrame.try_emplace(key);
    // A failure is kept as an empty bitmap, so it is not tried again at every frame.
    if (isNew)
        piece->second = rasteriseSvg(embeddedArt(name), width).value_or(Bitmap{});
    return piece->second;
}

void ArtCache::endFrame() {
    lastFrame = std::exchange(thisFrame, {});
}

} // namespace quill
