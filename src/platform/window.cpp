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

/// The display that a window centred on none in particular opens on.
constexpr int firstDisplay = 0;

/// How far a shrunk window's sides may be trimmed, each, to keep the content's height.
constexpr int mostTrimmed = 4;

/// `size`, or a pixel or a few smaller, whichever first gives the content `height`: with the shape
/// rounded, it could come out a point taller or shorter than the size asked for would make it.
PixelSize keepingContentHeight(PixelSize size, float height) {
    for (int trimmed = 0; trimmed <= 2 * mostTrimmed; ++trimmed) {
        for (int fromWidth = std::max(0, trimmed - mostTrimmed);
             fromWidth <= std::min(trimmed, mostTrimmed); ++fromWidth) {
            const PixelSize trim{size.width - fromWidth, size.height - (trimmed - fromWidth)};
            if (Screen(trim).height() == height) {
                return trim;
            }
        }
    }
    return size;
}

std::optional<PixelRect> usableBounds() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(firstDisplay, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return std::nullopt;
    }
    return PixelRect{usable.x, usable.y, usable.w, usable.h};
}

/// Moves and shrinks the window, if need be, once the desktop has told the size of its frame,
/// which comes some time after the window is shown; false until then.
bool keepFrameInView(SDL_Window& window, PixelSize wanted, PixelRect usable) {
    WindowFrame frame;
    if (SDL_GetWindowBordersSize(&window, &frame.top, &frame.left, &frame.bottom, &frame.right) !=
            0 ||
        (frame.top == 0 && frame.left == 0 && frame.bottom == 0 && frame.right == 0)) {
        return false;
    }
    const PixelRect placed = placeWindow(wanted, usable, frame);
    PixelRect now;
    SDL_GetWindowPosition(&window, &now.x, &now.y);
    SDL_GetWindowSize(&window, &now.width, &now.height);
    if (now.size() != placed.size()) {
        SDL_SetWindowSize(&window, placed.width, placed.height);
    }
    if (now.x != placed.x || now.y != placed.y) {
        SDL_SetWindowPosition(&window, placed.x, placed.y);
    }
    return true;
}

Sdl<SDL_Window> openWindow(const Resources& resources, const WindowOptions& options) {
    startVideo();
    PixelRect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.width,
                    options.size.height};
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (SDL_DisplayMode desktop;
        options.fullscreen && SDL_GetDesktopDisplayMode(firstDisplay, &desktop) == 0) {
        // The content's height is fixed by the first size, so that must already be the screen's.
        place.width = desktop.w;
        place.height = desktop.h;
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    } else if (const std::optional<PixelRect> usable = usableBounds()) {
        place = placeWindow(options.size, *usable, {});
    }
    auto window = owned(
        SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.width, place.height, flags),
        "open a window");
    SDL_SetWindowMinimumSize(window.get(), smallestWindow.width, smallestWindow.height);
    SDL_SetWindowIcon(window.get(), decodePicture(resources, options.icon).get());
    return window;
}

} // namespace

Window::Window(const Resources& resources, const WindowOptions& options)
    : video_(SDL_Quit), window_(openWindow(resources, options)),
      framingIn_(options.fullscreen ? std::nullopt : usableBounds()), askedSize_(options.size),
      renderer_(*window_, options.drawing) {
    settleFrame();
}

void Window::settleFrame() {
    if (framingIn_ && keepFrameInView(*window_, askedSize_, *framingIn_)) {
        framingIn_.reset();
    }
}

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
    // Not in a frame that a change of the window makes dear already, such as one that sets every
    // text again for a new size.
    if (shown_ && platform.matchDensity()) {
        shown_.reset();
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
    settleFrame();
    const bool went = change == SDL_WINDOWEVENT_MINIMIZED;
    const bool cameBack = change == SDL_WINDOWEVENT_RESTORED ||
                          change == SDL_WINDOWEVENT_MAXIMIZED || change == SDL_WINDOWEVENT_SHOWN;
    if (isMinimised_ ? cameBack : went) {
        isMinimised_ = went;
        platform.audio().setSuspended(isMinimised_);
    }
}

void Window::resize(PixelSize size) {
    SDL_SetWindowSize(window_.get(), size.width, size.height);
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
        shown_ = std::move(frame);
    }
}

PixelRect placeWindow(PixelSize wanted, PixelRect usable, WindowFrame frame) {
    const PixelSize room{usable.width - frame.left - frame.right,
                         usable.height - frame.top - frame.bottom};
    PixelSize size = wanted;
    if (wanted.width > room.width || wanted.height > room.height) {
        const double scale = std::min(static_cast<double>(room.width) / wanted.width,
                                      static_cast<double>(room.height) / wanted.height);
        const PixelSize shrunk{
            std::max(smallestWindow.width, static_cast<int>(wanted.width * scale)),
            std::max(smallestWindow.height, static_cast<int>(wanted.height * scale))};
        size = keepingContentHeight(shrunk, Screen(wanted).height());
    }
    // A window larger than the room all the same keeps its top left, and the title bar, in reach.
    return {usable.x + frame.left + std::max(0, (room.width - size.width) / 2),
            usable.y + frame.top + std::max(0, (room.height - size.height) / 2), size.width,
            size.height};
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
