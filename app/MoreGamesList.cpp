/*
 * Asks the score host for one of two lists of apps and lays out the answer as a grid of tiles,
 * which then load their own pictures. The stored typ selects the list for the request and also the
 * look of the tiles. Choosing a tab stores the new typ and has the panel replace this whole
 * object, so one list object holds the answer to one request.
 */
#include "app/MoreGamesList.h"

#include "app/AppShell.h"
#include "app/McMore.h"
#include "app/PhotoHolder.h"
#include "app/StoreLinks.h"
#include "platform/Decimal.h"
#include "platform/TextField.h"
#include "ui/LoadingMark.h"
#include "ui/Tab.h"

namespace quill {
namespace {

constexpr Rect freeTabArea{12, 86, 180, 44};
constexpr Rect premiumTabArea{200, 86, 180, 44};
// Four tiles fill the holder's width exactly: 3 * 103 + 69 = 378.
constexpr int tilesPerRow = 4;
constexpr double columnStep = 103;
constexpr double rowStep = PhotoHolder::height + 15;
// Rows start at 0, 117, 234 and 351. The next would start at 468, past the height of 458, so
// onResLoad() stops after 16 tiles.
constexpr Rect holderArea{7, 150, 378, 4 * rowStep - 10};

} // namespace

MoreGamesList::MoreGamesList(AppShell& root, McMore& panel)
    : root(root), panel(panel), sopicc(root.stores()), holder(add<Node>(holderArea)),
      mcLoading(add<LoadingMark>(root.loop(), stageArea.centre(), "Loading games…")) {
    holder.maskToBounds();
    addTypeButton("b1", freeTabArea, "Free", PromotionStore::android);
    addTypeButton("b2", premiumTabArea, "Premium", PromotionStore::premium);

    const FormFields query{{"c", decimal(root.platform.random.uniform() * 100)}, {"typ", sopicc.typ()}};
    const std::string url = root.build.scoreHost + "/promo/loadAndroidMore.php?" + encodeForm(query);
    myLoaderRes = root.platform.http.send({url}, [this](const HttpResult& body) {
        if (body)
            onResLoad(*body);
    });
}

void MoreGamesList::addTypeButton(const char* name, Rect frame, const char* text, const char* num) {
    add<Tab>(name, frame, text, [this, num] { chooseTyp(num); }).setChosen(sopicc.typ() == num);
}

void MoreGamesList::chooseTyp(const char* num) {
    sopicc.setTyp(num);
    // The panel discards this list here, so nothing of it may be used afterwards.
    panel.loadMore();
}

void MoreGamesList::onResLoad(const std::string& body) {
    mcLoading.stop();
    const FormReply reply = FormReply::parse(body).value_or(FormReply());
    double spacerX = 0;
    double spacerY = 0;
    int counter = 0;
    // The list does not scroll, so a tile beyond its edge would fetch a picture for nobody.
    for (int n = 0; n < reply.cant() && spacerY < holderArea.height; ++n) {
        const auto image = reply.value("image", n);
        const auto link = reply.value("link", n);
        // An incomplete entry leaves no gap, since the position moves on only after a tile is
        // added.
        if (!image || !link)
            continue;
        holder
            .add<PhotoHolder>(root.platform, Point{spacerX, spacerY}, sopicc.typ() == PromotionStore::premium)
            .loadImage(*image, marketLink(*link));
        spacerX += columnStep;
        if (++counter % tilesPerRow == 0) {
            spacerX = 0;
            spacerY += rowStep;
        }
    }
    if (counter == 0)
        add<TextField>(mcLoading.frame(), "Nothing to show just now", theme::label.centred());
}

} // namespace quill
