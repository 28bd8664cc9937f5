#pragma once

#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Services.h"

namespace quill {

/// Everything that the game is handed from outside.
struct Platform {
    Runtime& runtime;
    Random& random;
    Http& http;
    PictureLoader& pictures;
    LinkOpener& links;
    ShareSheet& shareSheet;
    AdvertService& adverts;
    Lifecycle& lifecycle;
};

} // namespace quill
