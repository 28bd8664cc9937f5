#pragma once

#include "host/ScoreBook.h"

#include <functional>
#include <thread>

namespace httplib {
class Server;
}

namespace quill::host {

/// Stands in for the puzzle host and the score host. It serves on loopback, on threads of its own,
/// for as long as it lives.
class Host {
public:
    /// Port 0 picks a free one. Throws when the port or the folder cannot be had.
    Host(int port, const std::filesystem::path& folder, std::function<Day()> today = localToday);
    ~Host();

    const std::string& baseAddress() const { return address; }

private:
    void addRoutes();

    std::function<Day()> today;
    ScoreBook scores;
    std::unique_ptr<httplib::Server> server;
    std::string address;
    std::thread serving;
};

} // namespace quill::host
