/*
 * Ties a press to the share sheet: the base class sends what the derived class's message()
 * returns, with the store page appended to the text.
 */
#include "app/ShareButton.h"

#include "app/AppShell.h"

namespace quill {

// The action reaches message() only at a press; it is pure virtual here and must not be called
// during construction.
ShareButton::ShareButton(AppShell& root, std::string name, Rect frame, std::string label, Color color)
    : Button(std::move(name), frame, theme::bare(color), Caption::below("share", std::move(label)),
             [this] { share(); }),
      root(root) {
    root.platform.shareSheet.initialise();
}

void ShareButton::share() const {
    const Message made = message();
    root.platform.shareSheet.share(made.subject, std::nullopt, made.text + root.build.storePage);
}

ShareButton::Message ShareAppButton::message() const {
    const std::string praise = "Check out this nice word search game Quill Maze!";
    // The trailing space matters, because share() appends the address directly.
    return {praise, praise + " Free download: "};
}

} // namespace quill
