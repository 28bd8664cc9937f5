/*
 * Reads the host's local date, and writes dates as text.
 */
#include "host/Calendar.h"

#include "platform/Decimal.h"

#include <ctime>

namespace quill::host {

Day localToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 123 and 9 give October 2023.
    return std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
}

std::string dateText(Day day) {
    const std::chrono::year_month_day date(day);
    const auto part = [](auto value) {
        return '-' + twoDigits(static_cast<int>(static_cast<unsigned>(value)));
    };
    return std::to_string(static_cast<int>(date.year())) + part(date.month()) + part(date.day());
}

} // namespace quill::host
