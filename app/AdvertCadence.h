#pragma once

#include "platform/Services.h"

namespace quill {

/// Paces the interstitials: an offer shows one only if it is loaded and no wait is running.
class AdvertCadence {
public:
    /// Starts the service and asks for the first advert.
    AdvertCadence(EventLoop& loop, AdvertService& service, const std::string& applicationKey);

    /// Offers to show an advert now.
    void tryAd();

private:
    void adCountdown();
    void showAd();
    void cacheAd() { service.load(); }
    void heard(AdNotice notice);

    AdvertService& service;
    Timer adLimit;
    int adCount = 0; ///< Ticks still to wait.
    bool adReady = false;
    Handle listening;
};

} // namespace quill
