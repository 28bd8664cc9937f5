#pragma once

#include <optional>
#include <string>
#include <string_view>

// A small file can keep a decoder busy for minutes, or unpack to gigabytes. So a picture from the
// network is looked over first, and let through only if it asks no more work than an honest one of
// 1024 pixels a side.

namespace quill {

/// The PNG with only the chunks that make its pixels. Nothing if it is no PNG, or asks too much.
std::optional<std::string> modestPng(std::string_view bytes);

bool isModestJpeg(std::string_view bytes);

} // namespace quill
