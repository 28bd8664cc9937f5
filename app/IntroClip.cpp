/*
 * Plays the title's animation over the given number of frames and then enters the main menu, with
 * playing holding the timer.
 */
#include "app/IntroClip.h"

#include "app/AppShell.h"
#include "app/TitleArt.h"
#include "ui/Animation.h"

namespace quill {

IntroClip::IntroClip(AppShell& root, int frames) {
    auto& title = add<TitleArt>();
    playing = animate(
        root.loop(), frames, [&title](double progress) { title.setProgress(progress); },
        [&root] { root.enter(AppShell::State::First); });
}

} // namespace quill
