/*
 * Runs the host as a command-line program until a signal ends it. main reads the options and picks
 * the folder, then serveUntilStopped keeps a Host alive while it waits. The exit status is 0 after
 * a stop signal or --help, 2 for unusable options and 1 when the host fails.
 */
#include "host/Host.h"
#include "platform/Decimal.h"

#include <SDL.h>

#include <csignal>
#include <iostream>

namespace {

constexpr const char* usage = R"(Usage: quillmaze-host [options]

  --port N        listen on this loopback port (default 8238; 0 picks a free one)
  --data-dir DIR  keep the scores in DIR instead of the user's data folder
  --help          show this text
)";

std::string userDataFolder() {
    // SDL creates the folder if need be, and its string must be released with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, "quillmaze-host"),
                                                            SDL_free);
    if (!folder)
        throw std::runtime_error("the user has no data folder; name one with --data-dir");
    return folder.get();
}

void serveUntilStopped(int port, const std::string& folder) {
    // Blocked before any thread starts, so that only the wait below hears them.
    sigset_t stops;
    sigemptyset(&stops);
    for (const int stop : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stops, stop);
    // New threads inherit this mask, which is why it precedes the Host.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const quill::host::Host host(port, folder);
    // Printed once the host is serving, and flushed, so a program that reads the line can connect
    // at once.
    std::cout << host.baseAddress() << std::endl;
    int heard = 0;
    // On return the Host is destroyed, which stops the server in good order.
    sigwait(&stops, &heard);
}

} // namespace

int main(int argc, char** argv) {
    std::optional<std::uint16_t> port = 8238;
    std::optional<std::string> folder;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Takes the next argument as the value. A closing --data-dir without one gets an empty
        // folder, which is refused below.
        const std::string value = i + 1 < argc ? argv[++i] : "";
        if (option == "--help") {
            std::cout << usage;
            return 0;
        }
        if (option == "--port")
            port = quill::parseDecimal<std::uint16_t>(value);
        else if (option == "--data-dir")
            folder = value;
        if (!port || folder == "" || (option != "--port" && option != "--data-dir")) {
            std::cerr << "quillmaze-host: cannot use " << option << ' ' << value << "\n\n" << usage;
            return 2;
        }
    }
    try {
        serveUntilStopped(*port, folder ? *folder : userDataFolder());
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "quillmaze-host: " << error.what() << '\n';
        return 1;
    }
}
