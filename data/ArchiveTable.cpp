/*
 * Splits the embedded text into records once and keeps them until the program ends. The fields are
 * views into that text, so it must live as long.
 */
#include "data/ArchiveTable.h"

#include <algorithm>

namespace quill {

std::string_view embeddedTable(std::string_view name);

namespace {

ArchiveTable readTable(std::string_view text) {
    const auto upTo = [&text](char separator) {
        const std::string_view field = text.substr(0, text.find(separator));
        // Drops the separator too. Without one the field is the whole rest, and the cap keeps the
        // count within the text.
        text.remove_prefix(std::min(field.size() + 1, text.size()));
        return field;
    };
    ArchiveTable table;
    // Braced initialisers run left to right, so the four calls take the fields in order.
    while (!text.empty())
        table.push_back({upTo('\t'), upTo('\t'), upTo('\t'), upTo('\n')});
    return table;
}

} // namespace

const ArchiveTable& archiveTable() {
    static const ArchiveTable table = readTable(embeddedTable("archive"));
    return table;
}

} // namespace quill
