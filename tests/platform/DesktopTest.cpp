#include "tests/support/Testing.h"

#include "platform/desktop/BrowserLinks.h"
#include "platform/desktop/Options.h"
#include "platform/desktop/StandInAdverts.h"
#include "platform/desktop/Viewport.h"

#include <SDL_image.h>

namespace quill::test {
namespace {

TEST(Options, AreReadOrRefusedWithAReason) {
    const auto options =
        Options::parse({"--seed", "7", "--score-host", "https://a.example/", "--data-dir", "d"});
    EXPECT_EQ(options.seed, 7U);
    EXPECT_EQ(options.scoreHost, "https://a.example");
    EXPECT_EQ(options.dataDir, "d");
    EXPECT_EQ(options.puzzleHost, std::nullopt);
    for (const Texts& bad : {Texts{"--sed"}, {"--seed"}, {"--seed", "-1"}, {"--puzzle-host", "file:///etc"}})
        EXPECT_THROW(Options::parse(bad), std::invalid_argument) << bad.back();
}

TEST(Links, LeadOnlyToWebPages) {
    EXPECT_EQ(webPageOf("market://details?id=a.b"), "https://play.google.com/store/apps/details?id=a.b");
    EXPECT_EQ(webPageOf("amzn://apps/android?p=a.b"), "https://www.amazon.com/gp/mas/dl/android?p=a.b");
    EXPECT_EQ(webPageOf("https://a.example/x"), "https://a.example/x");
    EXPECT_EQ(webPageOf("file:///etc/passwd"), std::nullopt);
}

TEST(Viewport, KeepsTheStageCentredAndInProportion) {
    EXPECT_EQ(windowToStage({108, 0}, 1000, 1400), (Point{0, 0}));
    EXPECT_EQ(windowToStage({196, 500}, 392, 1000), stageArea.centre());
}

std::string encoded(int width, int height, int (*save)(SDL_Surface*, SDL_RWops*, int)) {
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurface(0, width, height, 24, 0, 0, 0, 0));
    std::string bytes(100000, '\0');
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    EXPECT_EQ(save(surface.get(), stream.get(), 0), 0);
    return bytes.substr(0, SDL_RWtell(stream.get()));
}

TEST(Pictures, OnlyPngAndJpegOfModestSizeAreDecoded) {
    const auto saveJpeg =
        +[](SDL_Surface* s, SDL_RWops* to, int close) { return IMG_SaveJPG_RW(s, to, close, 80); };
    for (const auto save : {&IMG_SavePNG_RW, saveJpeg}) {
        EXPECT_EQ(decodePicture(encoded(120, 80, save)).value().height, 80);
        EXPECT_FALSE(decodePicture(encoded(1025, 1, save)));
        EXPECT_FALSE(decodePicture(encoded(1, 1025, save)));
        EXPECT_FALSE(decodePicture(encoded(120, 80, save).substr(0, 40)));
    }
    EXPECT_FALSE(decodePicture(encoded(8, 8, SDL_SaveBMP_RW)));
    EXPECT_FALSE(decodePicture(R"(<svg width="9" height="9"/>)"));
}

TEST(StandInAdverts, SendAllFourNoticesAndKeepTheBackKeyFromTheGame) {
    Player player;
    StandInAdverts adverts(player.runtime);
    std::vector<AdNotice> heard;
    const Handle listening = adverts.notices.listen([&](AdNotice notice) { heard.push_back(notice); });
    const auto ask = [&](void (StandInAdverts::*request)()) {
        (adverts.*request)();
        player.wait(1ms);
    };
    ask(&StandInAdverts::load);
    adverts.start("0123abcd", {AdUnit::Interstitial});
    ask(&StandInAdverts::show);
    ask(&StandInAdverts::load);
    ask(&StandInAdverts::show);
    EXPECT_FALSE(player.canPress("b1"));
    player.back();
    EXPECT_TRUE(player.canPress("b1"));
    EXPECT_THAT(player.phone.takeCalls(), IsEmpty());
    EXPECT_THAT(heard,
                ElementsAre(AdNotice::LoadFailed, AdNotice::ShowFailed, AdNotice::Ready, AdNotice::Closed));
}

} // namespace
} // namespace quill::test
