#pragma once

#include "platform/Runtime.h"
#include "platform/Services.h"
#include "platform/desktop/CairoCanvas.h"

#include <SDL.h>

namespace quill {

/// The desktop window, and the loop that drives a runtime from it.
class Window : public Lifecycle {
public:
    /// Throws when there is no display to open a window on.
    explicit Window(const char* title);
    ~Window() override;

    /// Returns when the game exits, the window is closed, or the process is asked to end.
    void run(Runtime& runtime);

    // The game makes no sound, so there is nothing to turn down or stop.
    void setVolume(double /*volume*/) override {}
    void stopAllSounds() override {}
    void exit() override { running = false; }

private:
    void handle(const SDL_Event& event, Runtime& runtime);
    void handleWindow(const SDL_WindowEvent& event, Runtime& runtime);
    Point mouseAt(int x, int y) const;
    Point fingerAt(const SDL_TouchFingerEvent& touch) const;
    void draw(const Node& stage);
    void drawAccelerated(const Node& stage);

    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer; ///< Only where the plain surface will not do.
    CairoCanvas canvas;
    bool running = true;
    bool exposed = true;
};

} // namespace quill
