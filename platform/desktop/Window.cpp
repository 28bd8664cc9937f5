/*
 * Opens an SDL window, turns its events into touches and keys for the stage, and paints the stage
 * into it. Each pass of run draws if something changed, sleeps until an event or the next timer,
 * moves the runtime's clock on and then handles the waiting events. Painting goes straight into
 * the window's surface on X11 where possible and through a renderer otherwise. The flags running
 * and exposed carry the effect of an event to the next pass.
 */
#include "platform/desktop/Window.h"

#include "platform/Utf8.h"
#include "platform/desktop/VanishedWindows.h"
#include "platform/desktop/Viewport.h"

#include <stdexcept>

namespace quill {
namespace {

// The mouse is passed to the stage as one more finger, so its id must not be one that SDL gives to
// a touch.
constexpr FingerId mouse = -1;
constexpr Millis doubleTapTime{300};

// Empty for keys without a meaning of their own here. Printable characters are among them, since
// they arrive separately as SDL_TEXTINPUT.
std::optional<Key> keyOf(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        // Held down, it would run back through every screen and out of the game.
        return event.repeat ? std::nullopt : std::optional(Key::Back);
    // Repeats of this key and of those below pass through; only Back drops them.
    case SDLK_MENU:
    case SDLK_APPLICATION:
        return Key::Menu;
    case SDLK_AC_SEARCH:
        return Key::Search;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    default:
        return std::nullopt;
    }
}

// Call it only once video has started: before that SDL names no driver and returns null, from
// which no string_view may be built.
bool isX11() {
    return std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
}

void startVideo() {
    tolerateVanishedWindows();
    // Touches are handled as finger events; mouse events simulated from them would press
    // everything a second time.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL holds the screen saver off unless told otherwise.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Otherwise SDL asks the window manager to switch off compositing for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Named outright, or SDL would settle for a window that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("no display to open a window on (") + SDL_GetError() + ")");
    // X11 takes our pixels as they are; going through OpenGL would triple the start-up time.
    if (isX11())
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

} // namespace

Window::Window(const char* title) {
    startVideo();
    constexpr int width = stageArea.width;
    constexpr int height = stageArea.height;
    window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window)
        throw std::runtime_error(std::string("cannot open a window (") + SDL_GetError() + ")");
    SDL_SetWindowMinimumSize(window.get(), width / 2, height / 2);
}

// The renderer draws into the window and so goes first, and both must be gone before SDL_Quit.
// Left to the members' own destruction, they would be freed after it.
Window::~Window() {
    renderer.reset();
    window.reset();
    SDL_Quit();
}

void Window::run(Runtime& runtime) {
    runtime.stage.doubleTapTime = doubleTapTime;
    const auto start = std::chrono::steady_clock::now();
    // Whole milliseconds since run began, rounded down. The wait and the runtime's clock are both
    // reckoned from it.
    const auto now = [&] { return std::chrono::floor<Millis>(std::chrono::steady_clock::now() - start); };
    while (running) {
        // The stage is asked first, even when the window is exposed, so that one drawing settles
        // both.
        if (runtime.stage.takeChange() || exposed)
            draw(runtime.stage);

        const auto due = runtime.loop.nextTick();
        // With a tick due at 1200 and the time at 1150 it waits 50 ms. An overdue tick gives 0,
        // which only looks for an event, and with no tick due -1 waits until one comes.
        const int wait = due ? static_cast<int>(std::max(*due - now(), Millis(0)).count()) : -1;
        SDL_Event event;
        bool arrived = SDL_WaitEventTimeout(&event, wait) != 0;
        // The clock moves on before the events are handled, so they meet a runtime that already
        // counts the time spent waiting.
        runtime.loop.advanceTo(now());
        // Empties the queue before the next drawing, so a burst of mouse movements costs one
        // frame. After a timeout event holds nothing and the body is skipped; once exit has been
        // called, the remaining events are left alone.
        for (; arrived && running; arrived = SDL_PollEvent(&event) != 0)
            handle(event, runtime);
    }
}

void Window::handle(const SDL_Event& event, Runtime& runtime) {
    Stage& stage = runtime.stage;
    switch (event.type) {
    case SDL_QUIT: // Also SIGTERM and SIGINT.
        exit();
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event.window, runtime);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            stage.press(mouseAt(event.button.x, event.button.y), mouse);
        break;
    case SDL_MOUSEMOTION:
        // Sent whether or not a button is held.
        stage.move(mouseAt(event.motion.x, event.motion.y), mouse);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            stage.release(mouseAt(event.button.x, event.button.y), mouse);
        break;
    case SDL_FINGERDOWN:
        stage.press(fingerAt(event.tfinger), event.tfinger.fingerId);
        break;
    case SDL_FINGERMOTION:
        stage.move(fingerAt(event.tfinger), event.tfinger.fingerId);
        break;
    case SDL_FINGERUP:
        stage.release(fingerAt(event.tfinger), event.tfinger.fingerId);
        break;
    case SDL_KEYDOWN:
        if (const auto key = keyOf(event.key))
            stage.key({*key});
        break;
    case SDL_TEXTINPUT:
        // One event may bring several characters, and one character several bytes; the stage gets
        // one key for each character.
        for (const char32_t character : utf8::decode(event.text.text))
            stage.key({Key::Character, character});
        break;
    default:
        break;
    }
}

// Focus decides whether the runtime is active. An exposure or a new size merely sets a flag, so
// several of them in one pass lead to a single drawing.
void Window::handleWindow(const SDL_WindowEvent& event, Runtime& runtime) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        runtime.activate();
    else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST)
        runtime.deactivate();
    else if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        exposed = true;
}

Point Window::mouseAt(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    // Half a unit is added to aim at the middle of the pixel: in a window of exactly the stage's
    // size, x = 10 becomes 10.5.
    return windowToStage({x + 0.5, y + 0.5}, width, height);
}

Point Window::fingerAt(const SDL_TouchFingerEvent& touch) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    // SDL gives finger positions as fractions of the window, so 0.5 in a window 800 wide is 400.
    return windowToStage({double{touch.x} * width, double{touch.y} * height}, width, height);
}

void Window::draw(const Node& stage) {
    exposed = false;
    // A 30-bit X display has no plain surface, and Wayland's would ignore the display's scale.
    SDL_Surface* surface = isX11() && !renderer ? SDL_GetWindowSurface(window.get()) : nullptr;
    // SDL does not let a window use its surface and a renderer together. Once a renderer has been
    // made, every later frame therefore comes this way.
    if (!surface) {
        drawAccelerated(stage);
        return;
    }
    // In this format the canvas can draw into the window's own memory. Any other needs a finished
    // picture first, which is then converted row by row into the surface.
    if (surface->format->format == SDL_PIXELFORMAT_RGB888) {
        canvas.drawFrame(stage, surface->pixels, surface->w, surface->h, surface->pitch);
    } else {
        const Bitmap frame = canvas.snapshot(stage, surface->w, surface->h);
        SDL_ConvertPixels(frame.width, frame.height, SDL_PIXELFORMAT_RGB888, frame.pixels.data(),
                          frame.width * 4, surface->format->format, surface->pixels, surface->pitch);
    }
    SDL_UpdateWindowSurface(window.get());
}

void Window::drawAccelerated(const Node& stage) {
    // Made when first needed and then kept for the frames that follow.
    if (!renderer)
        renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
    int width = 0;
    int height = 0;
    // The output size is in real pixels: a window 400 wide on a display scaled by 2 has 800, and
    // the frame is drawn at that width.
    if (!renderer || SDL_GetRendererOutputSize(renderer.get(), &width, &height) != 0)
        throw std::runtime_error(std::string("cannot draw in the window (") + SDL_GetError() + ")");
    // A new texture for each frame always has the current size, so resizing needs no step of its
    // own.
    const Owned<SDL_Texture, SDL_DestroyTexture> frame(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, width, height));
    // The snapshot is a temporary that lives until the end of this statement, long enough for SDL
    // to copy its pixels.
    SDL_UpdateTexture(frame.get(), nullptr, canvas.snapshot(stage, width, height).pixels.data(), width * 4);
    SDL_RenderCopy(renderer.get(), frame.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
}

} // namespace quill
