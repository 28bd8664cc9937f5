#pragma once

#include "app/ShareButton.h"

namespace quill {

class TextField;

/// Shares the root's running total.
class ShareScoreButton : public ShareButton {
public:
    ShareScoreButton(AppShell& root, Rect frame)
        : ShareButton(root, "btnShareScore", frame, "Share total", theme::mist) {}

private:
    Message message() const override;
};

/// Shares the number that the submit form shows.
class ShareResultButton : public ShareButton {
public:
    ShareResultButton(AppShell& root, Rect frame, const TextField& tf_level)
        : ShareButton(root, "btnShareResult", frame, "Share points", theme::mist), tf_level(tf_level) {}

private:
    Message message() const override;

    const TextField& tf_level;
};

} // namespace quill
