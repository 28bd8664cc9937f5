#pragma once

#include "platform/LocalStore.h"

#include <filesystem>
#include <ostream>
#include <set>

namespace quill {

/// Keeps each store as one flat JSON object in `<folder>/<name>.json`.
class FileStorage : public Storage {
public:
    /// Troubles are told to `warnings`; the game plays on from memory.
    FileStorage(std::filesystem::path folder, std::ostream& warnings);

    Record load(const std::string& name) override;
    bool save(const std::string& name, const Record& record) override;

private:
    std::filesystem::path fileOf(const std::string& name) const { return folder / (name + ".json"); }
    bool keepAside(const std::string& name);

    std::filesystem::path folder;
    std::ostream& warnings;
    std::set<std::string> inTheWay; ///< Unreadable files that could not be moved yet.
    bool warned = false;
};

} // namespace quill
