#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace quill {

/// An open file or folder; `fd` is negative when it could not be opened.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags)
        : fd(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    ~Descriptor() {
        if (fd >= 0)
            close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    /// Opens a folder, making it if need be.
    static Descriptor ofFolder(const std::filesystem::path& path) {
        std::error_code ignored;
        std::filesystem::create_directories(path, ignored);
        return {path, O_RDONLY | O_DIRECTORY};
    }

    const int fd;
};

} // namespace quill
