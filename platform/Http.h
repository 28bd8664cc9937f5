#pragma once

#include "platform/EventLoop.h"
#include "platform/Form.h"

namespace quill {

struct HttpRequest {
    std::string url;
    std::optional<std::string> form = std::nullopt; ///< Makes the request a POST.
    std::size_t maxBytes = std::size_t{256} * 1024; ///< A longer reply is a failure.
};

/// The reply's body, or nothing when the request failed.
using HttpResult = std::optional<std::string>;

/// An asynchronous HTTP client. A result always arrives as a later event.
class Http {
public:
    using Completion = std::function<void(const HttpResult&)>;

    virtual ~Http() = default;

    /// Dropping the handle silences the result. The request still goes out, so a posted score
    /// reaches its host even if its form is closed at once.
    Request send(HttpRequest request, Completion completion) {
        const auto held = std::make_shared<Completion>(std::move(completion));
        transfer(std::move(request), held);
        return Request(held);
    }

protected:
    using Listener = std::weak_ptr<Completion>;

private:
    virtual void transfer(HttpRequest request, Listener listener) = 0;
};

/// Whether the address is an http or an https one.
inline bool isWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

} // namespace quill
