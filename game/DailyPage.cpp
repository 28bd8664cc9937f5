/*
 * Parses a reply into a page, row by row. A fault in the form or the total rejects the whole
 * reply, while a bad row is left out on its own.
 */
#include "game/DailyPage.h"

#include "game/Placement.h"
#include "platform/Decimal.h"
#include "platform/Form.h"
#include "platform/Utf8.h"

#include <algorithm>

namespace quill {
namespace {

std::optional<DailyPage::Row> readRow(const FormReply& reply, int n) {
    const auto id = reply.value("id", n);
    const auto category = reply.value("category", n);
    const auto datum = reply.value("datum", n);
    const auto mapcode = reply.value("mapcode", n);
    // One word that fits the grid is enough to keep the row.
    if (!id || !category || !datum || !mapcode || std::ranges::none_of(splitWords(*mapcode), fitsGrid))
        return std::nullopt;
    // Any other id would be played and credited as another kind of board.
    const LevelCode level = parseDecimal<LevelCode>(*id).value_or(0);
    // An id that is not a number has become 0 and is dropped here too.
    if (level < 1 || level >= languageLevels)
        return std::nullopt;
    return DailyPage::Row{static_cast<std::size_t>(n), level, *id, *category, *datum, utf8::upper(*mapcode)};
}

} // namespace

std::optional<DailyPage> DailyPage::read(std::string_view body) {
    const auto reply = FormReply::parse(body);
    if (!reply)
        return std::nullopt;
    DailyPage page;
    if (reply->cant() > 0) {
        page.total = parseDecimal<std::uint32_t>(reply->value("total").value_or(""));
        if (!page.total)
            return std::nullopt;
    }
    // Each row keeps its n, so indexes may have gaps after dropped rows.
    for (int n = 0; n < reply->cant(); ++n)
        if (auto row = readRow(*reply, n))
            page.rows.push_back(std::move(*row));
    return page;
}

} // namespace quill
