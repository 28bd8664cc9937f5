#pragma once

#include "ui/Panel.h"

namespace quill {

class AppShell;

/// The title's tiles fall into place; the last frame brings up the main menu.
class IntroClip : public Panel {
public:
    explicit IntroClip(AppShell& root, int frames = 112);

private:
    Timer playing;
};

/// The same animation, in about a second.
class LoaderClip : public IntroClip {
public:
    explicit LoaderClip(AppShell& root) : IntroClip(root, 65) {}
};

} // namespace quill
