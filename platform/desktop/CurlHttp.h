#pragma once

#include "platform/Http.h"

#include <list>

namespace quill {

/// HTTP and HTTPS through libcurl's multi interface, on the game's one thread. It looks after its
/// transfers on a timer that runs only while some are under way.
class CurlHttp : public Http {
public:
    explicit CurlHttp(EventLoop& loop, Millis timeout = std::chrono::seconds(15));
    ~CurlHttp() override;

private:
    struct Transfer;

    void transfer(HttpRequest request, Listener listener) override;
    void poll();
    void dropAbandoned();
    void finish(const void* easy, bool succeeded);

    EventLoop& loop;
    Millis timeout;
    void* multi = nullptr; ///< Made at the first request, to keep start-up light.
    std::list<Transfer> transfers;
    Timer polling;
};

} // namespace quill
