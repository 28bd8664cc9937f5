#pragma once

#include "platform/desktop/Descriptor.h"

#include <sys/file.h>

#include <cerrno>

namespace quill {

/// Keeps a data folder to one running game: two would each save over the other's progress.
class FolderLock {
public:
    /// Throws when another game holds the folder. One that cannot be opened needs no lock.
    explicit FolderLock(const std::filesystem::path& path) : folder(Descriptor::ofFolder(path)) {
        if (folder.fd >= 0 && flock(folder.fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
            throw std::runtime_error("the game is already running with its progress in " + path.string());
    }

private:
    Descriptor folder;
};

} // namespace quill
