#include "platform/desktop/CurlHttp.h"

#include "platform/desktop/Owned.h"

#include <curl/curl.h>

#include <algorithm>

namespace quill {
namespace {

/// A transfer is watched closely while it is young, and now and then once it proves slow.
constexpr Millis youth{1000};
constexpr Millis quickPoll{5};
constexpr Millis slowPoll{50};
constexpr long mostConnections = 8;
constexpr long mostRedirects = 5;

/// A proxy named in the environment could not reach a host on this machine.
bool isLoopback(std::string_view url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

} // namespace

struct CurlHttp::Transfer {
    HttpRequest request;
    Listener listener;
    Millis sentAt;
    Owned<CURLSH, curl_share_cleanup> ownConnections{}; ///< Must outlive `easy`.
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    std::string body{};

    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.body.size() + count > transfer.request.maxBytes)
            return 0;
        transfer.body.append(bytes, count);
        return count;
    }

    void configure(Millis timeout) {
        const auto set = [this](CURLoption option, auto value) {
            curl_easy_setopt(easy.get(), option, value);
        };
        // Without an address the transfer fails in the usual way, as a later event.
        if (isWebAddress(request.url) && request.url.find('\0') == std::string::npos)
            set(CURLOPT_URL, request.url.c_str());
        if (isLoopback(request.url))
            set(CURLOPT_PROXY, "");
        if (request.form) {
            set(CURLOPT_POSTFIELDS, request.form->c_str());
            // libcurl sends a request again when a reused connection closes unanswered. So a posting
            // reuses none, not even after a redirect, which CURLOPT_FRESH_CONNECT would not cover.
            ownConnections.reset(curl_share_init());
            curl_share_setopt(ownConnections.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
            set(CURLOPT_SHARE, ownConnections.get());
            set(CURLOPT_FORBID_REUSE, 1L);
        }
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, mostRedirects);
        set(CURLOPT_POSTREDIR, long{CURL_REDIR_POST_301 | CURL_REDIR_POST_302}); // Or a score would be lost.
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L); // Never wait for a name look-up that has timed out.
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
    }
};

CurlHttp::CurlHttp(EventLoop& loop, Millis timeout) : loop(loop), timeout(timeout) {}

CurlHttp::~CurlHttp() {
    if (!multi)
        return;
    for (const Transfer& transfer : transfers)
        curl_multi_remove_handle(multi, transfer.easy.get());
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void CurlHttp::transfer(HttpRequest request, Listener listener) {
    if (!multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, mostConnections);
    }
    Transfer& transfer =
        transfers.emplace_back(Transfer{std::move(request), std::move(listener), loop.now()});
    transfer.configure(timeout);
    curl_multi_add_handle(multi, transfer.easy.get());
    polling = loop.after(Millis(0), [this] { poll(); });
}

void CurlHttp::poll() {
    dropAbandoned();
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count))
        finish(message->easy_handle, message->data.result == CURLE_OK);
    if (!transfers.empty())
        polling = loop.after(loop.now() - transfers.back().sentAt < youth ? quickPoll : slowPoll,
                             [this] { poll(); });
}

/// A slow GET that nobody waits for would only keep a connection from the others.
void CurlHttp::dropAbandoned() {
    transfers.remove_if([this](const Transfer& transfer) {
        const bool abandoned =
            transfer.listener.expired() && !transfer.request.form && loop.now() - transfer.sentAt >= youth;
        if (abandoned)
            curl_multi_remove_handle(multi, transfer.easy.get());
        return abandoned;
    });
}

void CurlHttp::finish(const void* easy, bool succeeded) {
    const auto transfer = std::ranges::find(transfers, easy, [](const Transfer& t) { return t.easy.get(); });
    long status = 0;
    curl_easy_getinfo(transfer->easy.get(), CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi, transfer->easy.get());

    const HttpResult result =
        succeeded && status < 400 ? HttpResult(std::move(transfer->body)) : std::nullopt;
    const auto completion = transfer->listener.lock();
    transfers.erase(transfer);
    if (completion)
        loop.dispatch([&] { (*completion)(result); });
}

} // namespace quill
