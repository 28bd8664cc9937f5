#pragma once

#include "platform/Form.h"

namespace quill {

// An id may come from the score host, so it is never allowed to add to the link.

inline std::string marketLink(std::string_view storeId) {
    return "market://details?id=" + percentEncode(storeId);
}

inline std::string amazonLink(std::string_view storeId) {
    return "amzn://apps/android?p=" + percentEncode(storeId);
}

} // namespace quill
