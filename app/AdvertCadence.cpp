/*
 * Counts a wait of 90 one-second ticks from each closing of an advert. An offer during the wait
 * does nothing, and one that finds no advert loaded asks for a load instead.
 */
#include "app/AdvertCadence.h"

namespace quill {
namespace {

constexpr Millis tickLength{1000};
constexpr int ticksBetweenAdverts = 90;

} // namespace

AdvertCadence::AdvertCadence(EventLoop& loop, AdvertService& service, const std::string& applicationKey)
    : service(service), adLimit(loop.every(tickLength, [this] { adCountdown(); })) {
    service.start(applicationKey, {AdUnit::Interstitial});
    listening = service.notices.listen([this](AdNotice notice) { heard(notice); });
    cacheAd();
}

void AdvertCadence::tryAd() {
    if (adCount == 0)
        showAd();
}

void AdvertCadence::adCountdown() {
    if (adCount > 0)
        --adCount;
}

void AdvertCadence::showAd() {
    if (adReady)
        service.show();
    else
        cacheAd();
}

void AdvertCadence::heard(AdNotice notice) {
    // Any notice but Ready clears the flag, so showAd() then loads rather than shows.
    adReady = notice == AdNotice::Ready;
    if (notice == AdNotice::Closed) {
        cacheAd();
        adCount = ticksBetweenAdverts;
    }
}

} // namespace quill
