#include "platform/desktop/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace quill {
namespace {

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

    const int fd;
};

bool writeDurably(const std::filesystem::path& path, std::string_view contents) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.fd < 0)
        return false;
    while (!contents.empty()) {
        const ssize_t written = write(file.fd, contents.data(), contents.size());
        if (written > 0)
            contents.remove_prefix(static_cast<std::size_t>(written));
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return fsync(file.fd) == 0;
}

} // namespace

bool replaceFile(const std::filesystem::path& file, std::string_view contents) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    const Descriptor folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.fd < 0)
        return false;
    flock(folder.fd, LOCK_EX); // A second copy of the game must not write the same draft.

    const std::string draft = file.string() + ".new";
    if (writeDurably(draft, contents) && std::rename(draft.c_str(), file.c_str()) == 0)
        return fsync(folder.fd) == 0;
    unlink(draft.c_str());
    return false;
}

} // namespace quill
