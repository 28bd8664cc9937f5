/*
 * Loads and saves records as JSON files, and moves a file that it cannot read out of the way
 * before writing in its place. Loading sorts each JSON value into a number, a string, a list of
 * strings or, failing those, its JSON source, which saving parses and writes back. Names whose
 * damaged file could not be moved are remembered, so that a later save tries the move again.
 */
#include "platform/desktop/FileStorage.h"

#include "platform/desktop/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace quill {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int deepestNesting = 32;

StoredValue fromJson(const Json& value) {
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return value.get<std::string>();
    // An empty array passes this test too and becomes an empty list. One that mixes strings with
    // other values is kept as source.
    if (value.is_array() && std::all_of(value.begin(), value.end(), std::mem_fn(&Json::is_string)))
        return value.get<std::vector<std::string>>();
    return ForeignValue{value.dump()};
}

struct ToJson {
    Json operator()(double number) const {
        // Whole numbers in range are written without a fraction: 3.0 becomes 3, while 2.5 stays
        // 2.5.
        const bool whole = number == std::floor(number) && std::abs(number) <= LocalStore::largest;
        return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
    }
    Json operator()(const ForeignValue& value) const { return Json::parse(value.source); }
    Json operator()(const auto& texts) const { return Json(texts); }
};

std::optional<Record> readRecord(const fs::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();

    bool tooDeep = false; // Writing such a value back would overflow the stack.
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > deepestNesting;
        return !tooDeep;
    };
    const Json object = Json::parse(contents.str(), watchDepth, false);
    // With exceptions off, malformed or empty text gives a discarded value, which is no object
    // either.
    if (tooDeep || !object.is_object())
        return std::nullopt;

    Record record;
    for (const auto& item : object.items())
        if (!item.value().is_null())
            record.emplace(item.key(), fromJson(item.value()));
    return record;
}

std::string textOf(const Record& record) {
    Json object = Json::object();
    for (const auto& [key, value] : record)
        object[key] = std::visit(ToJson{}, value);
    return object.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

// Does not follow links, so a link whose target is gone counts as present and is not taken for a
// fresh start.
bool isMissing(const fs::path& file) {
    std::error_code ignored;
    return fs::symlink_status(file, ignored).type() == fs::file_type::not_found;
}

} // namespace

FileStorage::FileStorage(fs::path folder, std::ostream& warnings)
    : folder(std::move(folder)), warnings(warnings) {}

Record FileStorage::load(const std::string& name) {
    if (isMissing(fileOf(name)))
        return {};
    if (auto record = readRecord(fileOf(name)))
        return std::move(*record);
    inTheWay.insert(name);
    keepAside(name);
    return {};
}

bool FileStorage::save(const std::string& name, const Record& record) {
    // The order matters: while the damaged file cannot be moved, `replaceFile` is not reached and
    // the file stays untouched.
    if ((!inTheWay.contains(name) || keepAside(name)) && replaceFile(fileOf(name), textOf(record)))
        return true;
    if (!std::exchange(warned, true))
        warnings << "quillmaze: cannot save to " << folder << "; playing on from memory\n";
    return false;
}

/// An unreadable file may still hold a player's progress, so it is never overwritten.
bool FileStorage::keepAside(const std::string& name) {
    fs::path aside;
    std::error_code error;
    // Finds a free name, since a rename would replace an earlier copy: if .damaged-1 exists,
    // .damaged-2 is tried next.
    for (int copy = 1; aside.empty() || fs::exists(aside, error); ++copy)
        aside = fileOf(name) += ".damaged-" + std::to_string(copy);
    fs::rename(fileOf(name), aside, error);
    if (error)
        return false;
    warnings << "quillmaze: cannot read " << fileOf(name) << "; kept it as " << aside << '\n';
    inTheWay.erase(name);
    return true;
}

} // namespace quill
