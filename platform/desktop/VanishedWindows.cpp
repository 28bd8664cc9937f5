/*
 * Drops BadWindow errors from two kinds of request and passes other errors to the handler that was
 * installed before.
 */
#include "platform/desktop/VanishedWindows.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace quill {

void tolerateVanishedWindows() {
    // Being static, it is set up once; a second call cannot make the handler its own predecessor.
    static const XErrorHandler previous = XSetErrorHandler([](Display* display, XErrorEvent* error) {
        const bool isMessage = error->request_code == X_SendEvent || error->request_code == X_ChangeProperty;
        return isMessage && error->error_code == BadWindow ? 0 : previous(display, error);
    });
}

} // namespace quill
