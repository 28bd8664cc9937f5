/*
 * Copies a window's pixels over a fresh X connection, row by row. The error handler matters
 * because Xlib's own would end the test program when the window is smaller than the area asked
 * for.
 */
#include "tests/window/Screen.h"

#include <X11/Xutil.h>

namespace quill::test {

Bitmap grabWindow(unsigned long window, int width, int height) {
    Bitmap picture{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; }); // A window not yet that size reads as black.
    Display* display = XOpenDisplay(nullptr);
    if (XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap)) {
        for (int i = 0; i < width * height; ++i)
            picture.pixels[i] = XGetPixel(image, i % width, i / width);
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return picture;
}

} // namespace quill::test
