#pragma once

#include "host/Calendar.h"
#include "platform/Form.h"

namespace quill::host {

/// Up to nine daily puzzles, newest first, starting `offset` days before today.
FormFields dailyPage(Day today, std::int64_t offset);

} // namespace quill::host
