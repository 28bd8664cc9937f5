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

    /// Dropping the handle only silences the result: a posted score still reaches its host.
    Request send(HttpRequest request, Completion completion) {
        auto held = std::make_shared<Completion>(std::move(completion));
        transfer(std::move(request), [listener = std::weak_ptr(held)](const HttpResult& result) {
            if (const auto present = listener.lock())
                (*present)(result);
        });
        return Request(held);
    }

private:
    virtual void transfer(HttpRequest request, Completion completion) = 0;
};

/// Whether the address is an http or an https one.
inline bool isWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

} // namespace quill
