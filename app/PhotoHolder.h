#pragma once

#include "platform/Platform.h"
#include "ui/Card.h"

namespace quill {

/// One promoted app. A press anywhere on the tile opens its store page.
class PhotoHolder : public Card {
public:
    static constexpr double width = 69;
    static constexpr double height = 102;

    PhotoHolder(const Platform& platform, Point position, bool premium);

    void loadImage(const std::string& url, std::string link);

private:
    void loadComplete(Bitmap image);
    void openLink() const { platform.links.open(market); }

    const Platform& platform;
    Node& bc; ///< The picture's frame.
    Node& placeholder;
    std::string market; ///< The store link.
    Request imageLoader;
};

} // namespace quill
