#include "platform/window.hpp"

#include "platform/core/printable.hpp"
#include "platform/core/sdl.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <sstream>
#include <thread>

namespace flourfling {
namespace {

constexpr PixelSize smallestWindow{320, 180};
constexpr int largestSide = 8192;

/// After a longer stall the game loses the time, rather than race through it.
constexpr int mostStepsInAFrame = 4;

constexpr auto realStepTime = std::chrono::round<std::chrono::nanoseconds>(stepTime);

void startVideo() {
    // SDL falls back on drivers that show nothing; only someone who asks for one should get it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm", SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw Error("there is no display to open a window on; the game needs X11 or Wayland");
    }
}

Sdl<SDL_Window> openWindow(const Resources& resources, const WindowOptions& options) {
    startVideo();
    PixelSize size = options.size;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (SDL_DisplayMode desktop;
        options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        // The content's height is fixed by the first size, so that must already be the screen's.
        size = {desktop.w, desktop.h};
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    auto window = owned(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, size.width, size.height, flags),
                        "open a window");
    SDL_SetWindowMinimumSize(window.get(), smallestWindow.width, smallestWindow.height);
    SDL_SetWindowIcon(window.get(), decodePicture(resources, options.icon).get());
    return window;
}

} // namespace

Window::Window(const Resources& resources, const WindowOptions& options)
    : video_(SDL_Quit), window_(openWindow(resources, options)),
      renderer_(*window_, options.drawing) {}

bool Window::runFrame(Platform& platform, RealClock::time_point returnBy) {
    if (const Steps still = stepsToSleep(platform); still > Steps{0}) {
        sleepWhileStill(platform, still, returnBy);
    } else {
        std::this_thread::sleep_until(nextStep_);
    }

    SDL_Event event;
    while (!platform.isExitRequested() &&
           (isMinimised_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) != 0) {
        handle(event, platform);
    }

    const auto now = RealClock::now();
    nextStep_ = std::max(nextStep_, now - (mostStepsInAFrame - 1) * realStepTime);
    for (; nextStep_ <= now; nextStep_ += realStepTime) {
        platform.step();
    }
    show(platform);
    return !platform.isExitRequested();
}

// Whoever drives the game may also have changed it between frames, so the frame on the screen
// must still be the game's.
Steps Window::stepsToSleep(const Platform& platform) const {
    if (isMinimised_ || !shown_) {
        return {};
    }
    const Steps still = platform.stillSteps();
    if (still == Steps{}) {
        return still;
    }
    DrawList frame;
    platform.describeFrame(frame);
    return frame == *shown_ ? still : Steps{};
}

// A still screen is not worth sixty wake-ups a second, on a laptop least of all.
void Window::sleepWhileStill(Platform& platform, Steps still, RealClock::time_point returnBy) {
    RealClock::time_point wakeAt = returnBy;
    if (still != Steps::max()) {
        wakeAt = std::min(wakeAt, nextStep_ + still.count() * realStepTime);
    }
    int timeout = -1;
    if (wakeAt != RealClock::time_point::max()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(wakeAt - RealClock::now());
        timeout = static_cast<int>(std::clamp<std::int64_t>(left.count(), 0, INT_MAX));
    }
    // Leaves the event that wakes it in the queue.
    SDL_WaitEventTimeout(nullptr, timeout);

    if (const auto now = RealClock::now(); now >= nextStep_) {
        const Steps slept = std::min(still, Steps{(now - nextStep_) / realStepTime + 1});
        platform.skipStillSteps(slept);
        nextStep_ += slept.count() * realStepTime;
    }
}

// SDL reports a finger as the left mouse button, and follows a held button out of the window.
void Window::handle(const SDL_Event& event, Platform& platform) {
    switch (event.type) {
    case SDL_QUIT:
        platform.requestExit();
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            platform.touch(event.button.state == SDL_PRESSED ? TouchPhase::began
                                                             : TouchPhase::ended,
                           toContent(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        platform.touch(TouchPhase::moved, toContent(event.motion.x, event.motion.y));
        break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) {
            platform.backKey();
        }
        break;
    case SDL_WINDOWEVENT:
        handleWindowChange(event.window.event, platform);
        break;
    default:
        break;
    }
}

void Window::handleWindowChange(int change, Platform& platform) {
    shown_.reset();
    const bool went = change == SDL_WINDOWEVENT_MINIMIZED;
    const bool cameBack = change == SDL_WINDOWEVENT_RESTORED ||
                          change == SDL_WINDOWEVENT_MAXIMIZED || change == SDL_WINDOWEVENT_SHOWN;
    if (isMinimised_ ? cameBack : went) {
        isMinimised_ = went;
        platform.audio().setSuspended(isMinimised_);
    }
}

// Pointer positions are in the desktop's units, which on a dense display are not pixels.
Vec2 Window::toContent(int x, int y) const {
    PixelSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return renderer_.screen().fitInto(size).undo(toVec2({x, y}));
}

void Window::show(Platform& platform) {
    DrawList frame;
    platform.describeFrame(frame);
    if (frame != shown_) {
        renderer_.draw(frame);
        renderer_.present();
        platform.frameShown();
        shown_ = std::move(frame);
    }
}

PixelSize parseWindowSize(const std::string& text) {
    PixelSize size;
    char separator = 0;
    std::istringstream input(text);
    if (input >> size.width >> separator >> size.height && input.eof() && separator == 'x' &&
        size.width >= smallestWindow.width && size.height >= smallestWindow.height &&
        std::max(size.width, size.height) <= largestSide) {
        return size;
    }
    throw Error("\"{}\" is not a size from {}x{} to {}x{}", printable(text), smallestWindow.width,
                smallestWindow.height, largestSide, largestSide);
}

} // namespace flourfling
