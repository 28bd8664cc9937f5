/*
 * Replaces a file by writing a draft beside it, forcing that to the disk and renaming it over the
 * old one. The order matters: a rename before the flush could leave a name with incomplete
 * contents after a power cut.
 */
#include "platform/desktop/AtomicFile.h"

#include "platform/desktop/Descriptor.h"

#include <cerrno>
#include <cstdio>

namespace quill {
namespace {

bool writeDurably(const std::filesystem::path& path, std::string_view contents) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.fd < 0)
        return false;
    while (!contents.empty()) {
        // May take only part of the contents, or be interrupted by a signal before taking any.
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
    const auto folder = Descriptor::ofFolder(file.parent_path());
    if (folder.fd < 0)
        return false;

    const std::string draft = file.string() + ".new";
    // The folder is flushed too, so that the rename itself lasts. If that fails the answer is
    // false, though the new file is already in place.
    if (writeDurably(draft, contents) && std::rename(draft.c_str(), file.c_str()) == 0)
        return fsync(folder.fd) == 0;
    unlink(draft.c_str());
    return false;
}

} // namespace quill
