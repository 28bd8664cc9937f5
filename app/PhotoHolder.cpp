/*
 * Shows a promoted app as a picture above a label that reads GET or BUY. The constructor makes a
 * tile that does nothing yet; loadImage() gives it the link and the press, and requests the
 * picture. A placeholder fills the frame until the picture arrives. If none can be had the tile
 * hides, and its place in the grid stays empty.
 */
#include "app/PhotoHolder.h"

#include "platform/Drawables.h"
#include "platform/TextField.h"

namespace quill {
namespace {

constexpr Rect pictureArea{4.5, 4.5, 60, 60};
constexpr Rect getArea{4.5, 70, 60, 27};

} // namespace

PhotoHolder::PhotoHolder(const Platform& platform, Point position, bool premium)
    : Card({position.x, position.y, width, height}, theme::plain), platform(platform),
      bc(add<Node>(pictureArea)), placeholder(bc.add<Box>(bc.bounds(), theme::sand)) {
    name = "tile";
    bc.maskToBounds(10);
    placeholder.add<Icon>(bc.bounds().centre(), "picture", theme::muted);
    auto& btnGet = add<Box>(getArea, premium ? theme::gold : theme::teal, 10);
    btnGet.add<TextField>(btnGet.bounds(), premium ? "BUY" : "GET",
                          TextStyle{Font::Bold, 13, premium ? theme::ink : white, Align::Centre, 0.5});
}

void PhotoHolder::loadImage(const std::string& url, std::string link) {
    // openLink() reads this member at the time of the press, so it needs no copy of the link.
    market = std::move(link);
    onPress = [this] { openLink(); };
    if (!isWebAddress(url)) {
        hide();
        return;
    }
    imageLoader = platform.pictures.load(url, [this](std::optional<Bitmap> image) {
        if (image)
            loadComplete(std::move(*image));
        else
            hide();
    });
}

void PhotoHolder::loadComplete(Bitmap image) {
    bc.add<BitmapView>(bc.bounds(), std::move(image));
    placeholder.hide();
}

} // namespace quill
