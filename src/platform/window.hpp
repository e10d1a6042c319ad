#pragma once

#include "platform/graphics/renderer.hpp"
#include "platform/platform.hpp"

#include <chrono>
#include <functional>
#include <string>

union SDL_Event;

namespace flourfling {

struct WindowOptions {
    std::string title;
    std::string_view icon;
    PixelSize size;
    bool fullscreen = false;
    DrawingPath drawing = DrawingPath::chosen;
};

/// The desktop's side of the platform: the window, its events and the real clock.
class Window {
public:
    /// Throws an Error if there is no display.
    Window(const Resources& resources, const WindowOptions& options);

    using RealClock = std::chrono::steady_clock;

    [[nodiscard]] Renderer& renderer() { return renderer_; }
    /// As a player's desktop would, for the tools.
    void resize(PixelSize size);

    /// Waits until a step is due, runs it with the input that has come, and shows the result.
    /// While the game stands still it sleeps instead until input comes, a step can change
    /// something, or `returnBy`, and runs no step for the time slept.
    /// False once the window has been closed or the game has asked to exit.
    bool runFrame(Platform& platform,
                  RealClock::time_point returnBy = RealClock::time_point::max());

private:
    /// How many steps from nextStep_ on would change nothing on the screen.
    [[nodiscard]] Steps stepsToSleep(const Platform& platform) const;
    void sleepWhileStill(Platform& platform, Steps still, RealClock::time_point returnBy);
    void handle(const SDL_Event& event, Platform& platform);
    void handleWindowChange(int change, Platform& platform);
    /// Fits the window and its frame into the display, once the frame's size is known.
    void settleFrame();
    [[nodiscard]] Vec2 toContent(int x, int y) const;
    void show(Platform& platform);

    LibraryGuard video_;
    Sdl<SDL_Window> window_;
    /// The display's usable room, until the window's frame has been fitted into it.
    std::optional<PixelRect> framingIn_;
    PixelSize askedSize_;
    Renderer renderer_;
    RealClock::time_point nextStep_;
    bool isMinimised_ = false;
    /// What the window shows; nothing once the desktop has spoilt it.
    std::optional<DrawList> shown_;
};

/// The decorations that the desktop draws round a window, in its units.
struct WindowFrame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

/// Where a window asked to be `wanted` opens in `usable`, the display's room beside its panels, so
/// that the whole of it and of its frame can be reached: centred, and made smaller where it does
/// not fit, in a shape that gives the content the height that `wanted` would have.
PixelRect placeWindow(PixelSize wanted, PixelRect usable, WindowFrame frame);

/// Reads a size such as "1280x720". Throws an Error that says what sizes there are for anything
/// else.
PixelSize parseWindowSize(const std::string& text);

} // namespace flourfling
