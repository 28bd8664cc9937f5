/*
 * Lists the sample apps as form fields and draws their pictures. The list's image addresses lead
 * back to the host's picture route, which calls promotionTile with the app's name.
 */
#include "host/Promotions.h"

#include <SDL_image.h>

#include <memory>

namespace quill {

std::string_view embeddedTiles(std::string_view name);

namespace host {

std::optional<FormFields> promotionList(const std::string& typ, const std::string& baseAddress) {
    std::vector<std::string> apps;
    if (typ == "android")
        apps = {"blocks", "orbit", "garden", "melody", "kite"};
    else if (typ == "premium")
        apps = {"chess", "lantern", "origami"};
    else
        return std::nullopt;

    FormFields fields{{"cant", std::to_string(apps.size())}};
    for (std::size_t n = 0; n < apps.size(); ++n) {
        // For "premium", cant is 3 and image0 ends in /promo/chess.png. A new name must fit the
        // host's route: 1 to 20 lowercase letters.
        fields.emplace_back("image" + std::to_string(n), baseAddress + "/promo/" + apps[n] + ".png");
        fields.emplace_back("link" + std::to_string(n), "com.example." + apps[n]);
    }
    return fields;
}

std::optional<std::string> promotionTile(const std::string& app) {
    constexpr int side = 180;
    const std::string_view svg = embeddedTiles(app);
    if (svg.empty())
        return std::nullopt;

    using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;
    // The stream reads the embedded bytes in place, without a copy.
    const Stream source(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        IMG_LoadSizedSVG_RW(source.get(), side, side), SDL_FreeSurface);

    // 180 * 180 * 5 is 162,000 bytes, against 129,600 for the pixels at 4 bytes each.
    std::string png(std::size_t{side} * side * 5, '\0'); // More than the pixels take unpacked.
    const Stream target(SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    // The 0 leaves the stream open, so that its position can be read below and its owner closes it
    // just once.
    if (!picture || IMG_SavePNG_RW(picture.get(), target.get(), 0) != 0)
        return std::nullopt;
    // The position after saving is the PNG's length; the rest of the buffer is cut off.
    png.resize(static_cast<std::size_t>(SDL_RWtell(target.get())));
    return png;
}

} // namespace host
} // namespace quill
