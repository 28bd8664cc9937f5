#pragma once

#include "ui/Button.h"

namespace quill {

class AppShell;

/// Hands a message to the share sheet. The message is made at the press, and ends with the game's
/// web address.
class ShareButton : public Button {
protected:
    struct Message {
        std::string subject;
        std::string text;
    };

    ShareButton(AppShell& root, std::string name, Rect frame, std::string label, Color color);
    virtual Message message() const = 0;

    AppShell& root;

private:
    void share() const;
};

class ShareAppButton : public ShareButton {
public:
    ShareAppButton(AppShell& root, Rect frame)
        : ShareButton(root, "btnShareApp", frame, "Share", theme::muted) {}

private:
    Message message() const override;
};

} // namespace quill
