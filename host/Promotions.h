#pragma once

#include "platform/Form.h"

namespace quill::host {

/// The sample apps of the list "android" or "premium", with their pictures under `baseAddress`.
std::optional<FormFields> promotionList(const std::string& typ, const std::string& baseAddress);

/// A sample app's picture, as PNG.
std::optional<std::string> promotionTile(const std::string& app);

} // namespace quill::host
