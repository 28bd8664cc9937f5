#pragma once

#include "platform/Bitmap.h"

namespace quill::test {

/// What an X window shows just now.
Bitmap grabWindow(unsigned long window, int width, int height);

} // namespace quill::test
