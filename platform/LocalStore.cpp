/*
 * Checks whole numbers as they are read from a record, and marks the record unsaved only when a
 * write changes it.
 */
#include "platform/LocalStore.h"

#include <cmath>

namespace quill {

std::optional<std::int64_t> LocalStore::whole(const std::string& key, std::int64_t least,
                                              std::int64_t most) const {
    const auto value = number(key);
    // Numbers are held as doubles, so 3.5 or NaN reads as nothing. The range is checked before the
    // cast, which is undefined for values that do not fit.
    if (!value || *value != std::floor(*value) || *value < static_cast<double>(least) ||
        *value > static_cast<double>(most))
        return std::nullopt;
    return static_cast<std::int64_t>(*value);
}

void LocalStore::write(const std::string& key, StoredValue value) {
    const auto found = record.find(key);
    if (found != record.end() && found->second == value)
        return;
    record.insert_or_assign(key, std::move(value));
    unsaved = true;
}

bool LocalStore::writeDefault(const std::string& key, StoredValue value) {
    // A key whose value has another type still counts as present and is left alone.
    if (has(key))
        return false;
    write(key, std::move(value));
    flush();
    return true;
}

} // namespace quill
