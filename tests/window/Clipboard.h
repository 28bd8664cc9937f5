#pragma once

#include <string>

namespace quill::test {

/// The clipboard's text, as another X program reads it.
std::string readClipboard();

/// Asks for the clipboard's text, and closes its window before the answer can come.
void askForClipboardAndVanish();

} // namespace quill::test
