#pragma once

#include "platform/Runtime.h"
#include "platform/Services.h"

namespace quill {

/// An advert service without a network: its one advert is a plain card.
class StandInAdverts : public AdvertService {
public:
    explicit StandInAdverts(Runtime& runtime) : runtime(runtime) {}

    void start(const std::string& applicationKey, const std::vector<AdUnit>& units) override;
    void load() override;
    void show() override;

private:
    Runtime& runtime;
    bool started = false;
    bool loaded = false;
    Timer loading;
    Timer showing;
};

} // namespace quill
