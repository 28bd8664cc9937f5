/*
 * Replaces the game's surroundings with doubles held in memory: a disk in a map, requests that
 * wait for an answer, and a phone that notes calls as text. Tests set up the outside world through
 * these objects and then compare what reached it. FakeHttp delivers its answers through an event
 * loop that it holds by reference, so the loop must outlive it.
 */
#pragma once

#include "platform/Platform.h"

#include <algorithm>
#include <list>

namespace quill::test {

using Disk = std::map<std::string, Record>;

class MemoryStorage : public Storage {
public:
    Record load(const std::string& name) override { return disk.contains(name) ? disk.at(name) : Record(); }
    bool save(const std::string& name, const Record& record) override {
        // Counts attempts, so failed saves are included.
        ++saves;
        if (!broken)
            disk[name] = record;
        return !broken;
    }

    Disk disk;
    int saves = 0;
    bool broken = false;
};

/// Holds every request until the test answers it.
class FakeHttp : public Http {
public:
    explicit FakeHttp(EventLoop& loop) : loop(loop) {}

    /// Completes the oldest open request whose address holds `part`.
    void answer(const std::string& part, const HttpResult& result) {
        const auto found = std::ranges::find_if(
            open, [&](const Exchange& exchange) { return exchange.url.find(part) != std::string::npos; });
        // Throwing makes a test fail at once when the game has not asked for what the test wants
        // to answer.
        if (found == open.end())
            throw std::runtime_error("no open request for " + part);
        // The listener is a weak reference: if its owner has gone, the exchange is closed and
        // nothing is called.
        const auto completion = found->listener.lock();
        // Removed before the completion runs, so that a new request made from within it is not
        // confused with this one.
        open.erase(found);
        if (completion)
            loop.dispatch([&] { (*completion)(result); });
    }
    void fail(const std::string& part) { answer(part, std::nullopt); }

    struct Exchange {
        std::string url;
        Listener listener;
    };
    std::list<Exchange> open;
    // Keeps requests after they have been answered, unlike the list of open ones.
    std::vector<HttpRequest> sent;

private:
    void transfer(HttpRequest request, Listener listener) override {
        // The address is copied here first, because the next line moves the request away.
        open.push_back({request.url, std::move(listener)});
        sent.push_back(std::move(request));
    }

    EventLoop& loop;
};

/// Stands for the rest of the phone, and writes down what the game asks of it.
class FakePhone : public LinkOpener, public ShareSheet, public AdvertService, public Lifecycle {
public:
    using Calls = std::vector<std::string>;

    /// The calls since the last look.
    Calls takeCalls() { return std::exchange(calls, {}); }

    void open(const std::string& link) override { calls.push_back("open " + link); }
    void initialise() override { shareReady = true; }
    void share(const std::string& subject, const std::optional<std::string>& attachment,
               const std::string& text) override {
        // Sharing before initialise, or with an attachment, leaves a text that no longer matches
        // the expected call.
        calls.push_back(shareReady && !attachment ? subject + " | " + text : "misused share sheet");
    }
    void start(const std::string& key, const std::vector<AdUnit>& /*units*/) override {
        calls.push_back("start " + key);
    }
    void load() override { calls.emplace_back("load"); }
    void show() override { calls.emplace_back("show"); }
    // Only whether there is sound is noted, so 0.2 and 1 both read as loud.
    void setVolume(double volume) override { calls.emplace_back(volume > 0 ? "loud" : "silent"); }
    void stopAllSounds() override { calls.emplace_back("stop sounds"); }
    void exit() override { calls.emplace_back("exit"); }

private:
    Calls calls;
    bool shareReady = false;
};

} // namespace quill::test
