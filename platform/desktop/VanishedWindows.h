#pragma once

namespace quill {

/// Xlib ends the program on any protocol error, yet SDL writes to two windows that may be gone by the
/// time the server hears of it: ours, to wake the loop just as the game leaves, and that of whoever
/// asked for the clipboard. From this call on those errors are passed over; all others stay fatal.
///
/// Call it before SDL starts: on quitting, SDL puts back the handler that it found, and only then
/// closes the connection on which a late wake-up fails.
void tolerateVanishedWindows();

} // namespace quill
