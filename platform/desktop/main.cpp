/*
 * Puts the game together for the desktop and turns its end into an exit code: 0 for an orderly end
 * or the help text, 2 for bad arguments, 1 for other errors. The objects in play are declared in
 * the order in which they depend on each other and are destroyed in reverse. The shell goes on the
 * stage before the window's loop starts, and that loop runs until the game ends.
 */
#include "app/AppShell.h"
#include "platform/desktop/BrowserLinks.h"
#include "platform/desktop/ClipboardShare.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/FileStorage.h"
#include "platform/desktop/FolderLock.h"
#include "platform/desktop/Options.h"
#include "platform/desktop/SaveOnExit.h"
#include "platform/desktop/StandInAdverts.h"
#include "platform/desktop/WebPictures.h"
#include "platform/desktop/Window.h"

#include <csignal>
#include <iostream>
#include <random>

namespace quill {
namespace {

/// Without a data folder this names one that cannot be made, and the game plays from memory.
std::string userDataFolder() {
    const Owned<char, SDL_free> folder(SDL_GetPrefPath(nullptr, "quillmaze"));
    return folder ? folder.get() : "/dev/null/quillmaze";
}

void play(const Options& options) {
    BuildSettings build;
    // An option replaces the built-in host only where it was given.
    build.puzzleHost = options.puzzleHost.value_or(build.puzzleHost);
    build.scoreHost = options.scoreHost.value_or(build.scoreHost);

    // A dropped connection is a failed request, and a closed terminal an orderly end.
    std::signal(SIGPIPE, SIG_IGN);
    // SDL reports SIGTERM as SDL_QUIT, so the hang-up ends Window::run like a closed window does.
    std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });

    const std::string folder = options.dataDir ? *options.dataDir : userDataFolder();
    // Taken before the storage opens the folder and, being declared earlier, released after the
    // storage is gone.
    const FolderLock lock(folder);
    Window window("Quill Maze");
    FileStorage storage(folder, std::cerr);
    Runtime runtime(storage);
    // Declared after the runtime whose stores it refers to, and so destroyed before it.
    const SaveOnExit lastResort(runtime.stores);
    Random random(options.seed ? *options.seed : std::random_device()());
    CurlHttp http(runtime.loop);
    WebPictures pictures(http);
    BrowserLinks links;
    ClipboardShare shareSheet(runtime.stage);
    StandInAdverts adverts(runtime);

    const Platform platform{runtime, random, http, pictures, links, shareSheet, adverts, window};
    runtime.loop.dispatch([&] { runtime.stage.add<AppShell>(platform, build); });
    window.run(runtime);
}

} // namespace
} // namespace quill

int main(int argc, char** argv) {
    try {
        const auto options = quill::Options::parse({argv + 1, argv + argc});
        if (options.help)
            std::cout << quill::Options::usage;
        else
            quill::play(options);
        return 0;
    } catch (const std::invalid_argument& error) {
        // Caught ahead of std::exception, its base class; the other way round, a bad argument
        // would end with 1 and without the usage text.
        std::cerr << "quillmaze: " << error.what() << "\n\n" << quill::Options::usage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "quillmaze: " << error.what() << '\n';
        return 1;
    }
}
