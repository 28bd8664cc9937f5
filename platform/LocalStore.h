#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quill {

/// A stored value of a kind that the game never writes. It is kept as it was found.
struct ForeignValue {
    std::string source;
    friend bool operator==(const ForeignValue&, const ForeignValue&) = default;
};

using StoredValue = std::variant<double, std::string, std::vector<std::string>, ForeignValue>;
using Record = std::map<std::string, StoredValue>;

/// The device's durable memory.
class Storage {
public:
    virtual ~Storage() = default;

    /// A record that is missing or unreadable is empty.
    virtual Record load(const std::string& name) = 0;
    /// Replaces the record wholly or not at all, and returns whether it is now durable.
    virtual bool save(const std::string& name, const Record& record) = 0;
};

/// A named key-value record. A value of the wrong type or out of range reads as nothing, so that
/// its owner falls back on the default.
class LocalStore {
public:
    /// The largest whole number that every JSON reader keeps exactly.
    static constexpr std::int64_t largest = (std::int64_t{1} << 53) - 1;

    explicit LocalStore(Record record) : record(std::move(record)) {}

    bool has(const std::string& key) const { return record.contains(key); }
    std::optional<double> number(const std::string& key) const { return read<double>(key); }
    std::optional<std::string> text(const std::string& key) const { return read<std::string>(key); }
    std::optional<std::int64_t> whole(const std::string& key, std::int64_t least, std::int64_t most) const;

    void write(const std::string& key, StoredValue value);
    void writeWhole(const std::string& key, std::int64_t value) { write(key, static_cast<double>(value)); }
    /// Writes and flushes the value if the key is absent, and returns whether it was.
    bool writeDefault(const std::string& key, StoredValue value);

    /// Makes the values durable by the end of the current event.
    void flush() { flushWanted = true; }

private:
    friend class Stores;

    template <class T>
    std::optional<T> read(const std::string& key) const {
        const auto found = record.find(key);
        if (found == record.end() || !std::holds_alternative<T>(found->second))
            return std::nullopt;
        return std::get<T>(found->second);
    }

    Record record;
    bool unsaved = false;
    bool flushWanted = false;
};

} // namespace quill
