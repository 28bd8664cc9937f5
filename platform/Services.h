#pragma once

#include "platform/Bitmap.h"
#include "platform/Http.h"

namespace quill {

class PictureLoader {
public:
    /// Gets the picture, or nothing when it could not be fetched or decoded.
    using Completion = std::function<void(std::optional<Bitmap>)>;

    virtual ~PictureLoader() = default;
    virtual Request load(const std::string& url, Completion completion) = 0;
};

/// Opens web addresses and the two store schemes, "market:" and "amzn:".
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void open(const std::string& link) = 0;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    /// Every share button calls this when it is shown, so many times in a run.
    virtual void initialise() = 0;
    virtual void share(const std::string& subject, const std::optional<std::string>& attachment,
                       const std::string& text) = 0;
};

enum class AdUnit { Interstitial };
enum class AdNotice { Ready, LoadFailed, ShowFailed, Closed };

class AdvertService {
public:
    virtual ~AdvertService() = default;
    virtual void start(const std::string& applicationKey, const std::vector<AdUnit>& units) = 0;
    virtual void load() = 0;
    virtual void show() = 0;

    Signal<AdNotice> notices;
};

/// What the game may ask of the application that it runs in.
class Lifecycle {
public:
    virtual ~Lifecycle() = default;
    /// From 0, silent, to 1.
    virtual void setVolume(double volume) = 0;
    virtual void stopAllSounds() = 0;
    virtual void exit() = 0;
};

} // namespace quill
