/*
 * Acts as a second X client that asks the clipboard's owner for its text, over a connection of its
 * own. One function waits for the answer and returns it, the other leaves before it can be
 * delivered.
 */
#include "tests/window/Clipboard.h"

#include <X11/Xutil.h>

namespace quill::test {
namespace {

Window askForClipboard(Display* display) {
    const Window reader = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    // The owner is asked to put the text in a property of `reader`, and a SelectionNotify event
    // then tells that it is there.
    XConvertSelection(display, clipboard, XInternAtom(display, "UTF8_STRING", False), clipboard, reader,
                      CurrentTime);
    return reader;
}

} // namespace

std::string readClipboard() {
    Display* display = XOpenDisplay(nullptr);
    const Window reader = askForClipboard(display);
    XEvent answer{};
    // Blocks until the answer comes, dropping other events.
    while (answer.type != SelectionNotify)
        XNextEvent(display, &answer);

    std::string text;
    XTextProperty property{};
    // A property of None means that the request was refused; the result is then empty.
    if (answer.xselection.property != None &&
        XGetTextProperty(display, reader, &property, answer.xselection.property)) {
        text.assign(property.value, property.value + property.nitems);
        XFree(property.value);
    }
    XCloseDisplay(display);
    return text;
}

void askForClipboardAndVanish() {
    Display* display = XOpenDisplay(nullptr);
    XGrabServer(display); // Nobody else is served until the window has gone.
    // Closing the connection below also ends the grab, so the owner meets the request when its
    // window is already gone.
    XDestroyWindow(display, askForClipboard(display));
    XCloseDisplay(display);
}

} // namespace quill::test
