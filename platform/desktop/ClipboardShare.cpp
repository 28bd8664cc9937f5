/*
 * Shares a text by copying it to the clipboard, then opens a sheet on the stage that tells how the
 * copy went.
 */
#include "platform/desktop/ClipboardShare.h"

#include "platform/desktop/SystemSheet.h"

#include <SDL_clipboard.h>

namespace quill {

void ClipboardShare::share(const std::string& subject, const std::optional<std::string>& /*attachment*/,
                           const std::string& text) {
    const bool copied = SDL_SetClipboardText(text.c_str()) == 0;
    const char* footnote =
        copied ? "Copied to the clipboard, ready to paste." : "The clipboard is not available.";
    // The sheet opens even after a failed copy, with the other footnote.
    stage.add<SystemSheet>(SystemSheet::Content{"copy", subject, text, footnote, black.withAlpha(0.6)},
                           nullptr);
}

} // namespace quill
