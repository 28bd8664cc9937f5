/*
 * Answers advert requests from the event loop instead of a network. What start was given decides
 * whether a load succeeds, load sets the flag that show uses up, and outcomes go out as notices.
 */
#include "platform/desktop/StandInAdverts.h"

#include "platform/desktop/SystemSheet.h"

namespace quill {

void StandInAdverts::start(const std::string& applicationKey, const std::vector<AdUnit>& units) {
    // Without a key or without units, later loads end in LoadFailed.
    started = !applicationKey.empty() && !units.empty();
}

void StandInAdverts::load() {
    loading = runtime.loop.after(Millis(0), [this] {
        loaded = started;
        notices.emit(loaded ? AdNotice::Ready : AdNotice::LoadFailed);
    });
}

void StandInAdverts::show() {
    showing = runtime.loop.after(Millis(0), [this] {
        // Reading the flag also clears it, so one load pays for one show: a second show without a
        // new load ends in ShowFailed.
        if (!std::exchange(loaded, false)) {
            notices.emit(AdNotice::ShowFailed);
            return;
        }
        const SystemSheet::Content advert{"sparkle", "Advertisement",
                                          "On a phone, an advert would fill the screen at this point.",
                                          "Nothing was loaded and nothing was sent.", Color{0x3A3F4B}};
        runtime.stage.add<SystemSheet>(advert, [this] { notices.emit(AdNotice::Closed); });
    });
}

} // namespace quill
