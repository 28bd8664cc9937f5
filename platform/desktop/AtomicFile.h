#pragma once

#include <filesystem>
#include <string_view>

namespace quill {

/// Replaces a file, making its folder if need be. Whenever the process or the power fails, the file
/// holds either all of its old contents or all of the new. Returns whether the new are on the disk.
bool replaceFile(const std::filesystem::path& file, std::string_view contents);

} // namespace quill
