#include "tests/support/Testing.h"

#include "platform/desktop/BrowserLinks.h"
#include "platform/desktop/Options.h"
#include "platform/desktop/PictureLimits.h"
#include "platform/desktop/StandInAdverts.h"
#include "platform/desktop/Viewport.h"

#include <SDL_image.h>
#include <zlib.h>

namespace quill::test {
namespace {

using namespace std::string_literals;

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

// A window of 1000 x 1400 shows the stage, 392 wide, at scale 2, which leaves (1000 - 784) / 2 =
// 108 on either side. At 392 x 1000 the scale is 1 and the spare 300 is split above and below, so
// 500 falls on the stage's centre.
TEST(Viewport, KeepsTheStageCentredAndInProportion) {
    EXPECT_EQ(windowToStage({108, 0}, 1000, 1400), (Point{0, 0}));
    EXPECT_EQ(windowToStage({196, 500}, 392, 1000), stageArea.centre());
}

std::string encoded(int width, int height, int (*save)(SDL_Surface*, SDL_RWops*, int)) {
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurface(0, width, height, 24, 0, 0, 0, 0));
    std::string bytes(100000, '\0');
    // The stream writes straight into bytes, so its position after saving is the size of the file.
    // The 0 passed to save keeps the stream open for that question, and Owned closes it
    // afterwards.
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

std::string repeated(const std::string& piece, int times) {
    std::string all;
    while (times-- > 0)
        all += piece;
    return all;
}

std::string bigEndian(std::size_t number) {
    return {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
}

std::string packed(const std::string& bytes) {
    uLongf size = compressBound(bytes.size());
    std::vector<Bytef> stream(size);
    compress(stream.data(), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    return {stream.data(), stream.data() + size};
}

TEST(Pictures, APngIsUnpackedNoFurtherThanItsPixels) {
    const auto chunk = [](const std::string& type, const std::string& data) {
        const std::string body = type + data;
        return bigEndian(data.size()) + body +
               bigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
    };
    // Makes a palette picture of one red pixel with alpha 0x80. The s suffix keeps the zero bytes,
    // at the first of which a plain literal would end.
    const auto onePixel = [&](const std::string& extras, const std::string& stream) {
        return "\x89PNG\r\n\x1A\n" + chunk("IHDR", bigEndian(1) + bigEndian(1) + "\x08\x03\0\0\0"s) +
               chunk("PLTE", "\xFF\0\0"s) + chunk("tRNS", "\x80") + extras + chunk("IDAT", stream) +
               chunk("IEND", "");
    };
    const std::string row = packed("\0\0"s);
    const std::string bulk = packed(std::string(100000, '\0'));
    const std::string annotated = onePixel(
        chunk("zTXt", "note\0\0"s + bulk) + chunk("iCCP", "profile\0\0"s + bulk) + chunk("tRNS", ""), row);
    EXPECT_EQ(modestPng(annotated), onePixel("", row));
    // The red 0xFF is multiplied by the alpha 0x80, hence 0x80 for both.
    EXPECT_THAT(decodePicture(annotated).value().pixels, ElementsAre(0x80800000));

    EXPECT_FALSE(decodePicture(onePixel("", bulk)));
    const auto afterEmptyBlocks = [&](int count) {
        // Puts empty stored blocks of five bytes each behind the two-byte zlib header. They unpack
        // to nothing, so the pixels stay right and just the work grows: 2048 of them pass, 80000
        // do not.
        return onePixel("", row.substr(0, 2) + repeated("\0\0\0\xFF\xFF"s, count) + row.substr(2));
    };
    EXPECT_TRUE(decodePicture(afterEmptyBlocks(2048)));
    EXPECT_FALSE(decodePicture(afterEmptyBlocks(80000)));
}

TEST(Pictures, AJpegMayPassOverItsPixelsOnlySoOften) {
    const auto segment = [](char marker, const std::string& body) {
        // The length counts its own two bytes, hence the + 2, and substr(2) keeps the low half of
        // the four.
        return "\xFF"s + marker + bigEndian(body.size() + 2).substr(2) + body;
    };
    // Its coded data holds a stuffed byte and a restart marker, which end no scan.
    const auto scan = [&](char first, char last, char bits) {
        return segment('\xDA', "\1\1\0"s + first + last + bits) + "\0\xFF\0\xFF\xD0"s;
    };
    const auto grey = [&](char frame, const std::string& scans) {
        const std::string oneCode = '\1' + std::string(16, '\0');
        return "\xFF\xD8" + segment('\xDB', '\0' + std::string(64, '\1')) +
               segment(frame, "\x08\0\x08\0\x08\1\1\x11\0"s) +
               segment('\xC4', '\0' + oneCode + '\x10' + oneCode) + scan(0, 0, 0) + scans + "\xFF\xD9";
    };
    constexpr char sequential = '\xC0';
    constexpr char progressive = '\xC2';
    constexpr char reading = 0x01;
    constexpr char refining = 0x10;
    const std::string many = repeated(scan(1, 63, refining), 20);
    EXPECT_TRUE(decodePicture(
        grey(progressive, scan(1, 5, reading) + scan(6, 63, reading) + repeated(scan(1, 63, refining), 11))));
    EXPECT_TRUE(decodePicture(grey(progressive, segment('\xFE', many)) + many)); // A note and a trailer.
    // The end marker inside a note ends nothing, so the twenty scans behind it count. 200 scans
    // are too many even for a single coefficient, and the last pair reads coefficient 5 for the
    // first time twice.
    for (const std::string& scans : {segment('\xFE', "\xFF\xD9") + many, repeated(scan(1, 1, refining), 200),
                                     scan(1, 5, reading) + scan(5, 63, reading)})
        EXPECT_FALSE(decodePicture(grey(progressive, scans)));
    EXPECT_FALSE(decodePicture(grey(sequential, scan(1, 1, refining)))); // It would be read in full again.
}

TEST(StandInAdverts, SendAllFourNoticesAndKeepTheBackKeyFromTheGame) {
    Player player;
    StandInAdverts adverts(player.runtime);
    std::vector<AdNotice> heard;
    const Handle listening = adverts.notices.listen([&](AdNotice notice) { heard.push_back(notice); });
    // The short wait gives a notice time to arrive before the next request. A load fails before
    // start, and a show fails before a load; after that the advert becomes ready, and Closed comes
    // with the back key, which must not reach the game as well.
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
