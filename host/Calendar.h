#pragma once

#include <chrono>
#include <string>

namespace quill::host {

using Day = std::chrono::sys_days;

/// The date where the host runs.
Day localToday();
/// YYYY-MM-DD
std::string dateText(Day day);

} // namespace quill::host
