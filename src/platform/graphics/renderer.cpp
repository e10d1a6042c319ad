#include "platform/graphics/renderer.hpp"

#include "platform/core/sdl.hpp"
#include "platform/graphics/pictures.hpp"
#include "platform/graphics/quad_painter.hpp"

#include <SDL_image.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string_view>

namespace flourfling {
namespace {

constexpr std::string_view openGlDriver = "opengles2";

/// Software keeps up with the single set of pictures, but falls behind where the output is large
/// enough for the double set.
constexpr auto mostPixelsInSoftware =
    static_cast<std::int64_t>(double{Screen::width} * Screen::baseHeight *
                              Pictures::doubleSetAbove * Pictures::doubleSetAbove);

/// -1 where SDL was built without it.
int driverIndex(std::string_view name) {
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && info.name == name) {
            return index;
        }
    }
    return -1;
}

SDL_Renderer* makeOpenGlRenderer(SDL_Window& window) {
    // Someone who names a driver gets it.
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr) {
        return SDL_CreateRenderer(&window, -1, 0);
    }
    // SDL draws flat and tests neither depth nor stencil, whose buffers, emulated, would take
    // memory as large as the frame: 15 MB at 2560 × 1440.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    // OpenGL ES takes SDL's pixel layout as it is and swaps the channels as it draws, where
    // desktop OpenGL converts each picture as it is uploaded.
    const int index = driverIndex(openGlDriver);
    return index < 0 ? nullptr : SDL_CreateRenderer(&window, index, 0);
}

/// The most pixels that any display has, and so any window can have, maximised or full-screen.
std::int64_t largestDisplayPixels() {
    std::int64_t largest = 0;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        if (SDL_Rect bounds; SDL_GetDisplayBounds(display, &bounds) == 0) {
            largest = std::max(largest, std::int64_t{bounds.w} * bounds.h);
        }
    }
    return largest;
}

/// A GPU's driver always has one of these devices, so without any OpenGL can only be emulated, and
/// the launch is spared the context that asking the driver takes, as long as all the rest of it.
bool mayHaveGpu() {
    constexpr std::array devices{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};
    return std::ranges::any_of(devices, [](const char* device) {
        std::error_code ignored;
        return std::filesystem::exists(device, ignored);
    });
}

/// Where OpenGL is emulated, what `chosen` comes to.
DrawingPath emulatedChoice() {
    return largestDisplayPixels() > mostPixelsInSoftware ? DrawingPath::openGl
                                                         : DrawingPath::software;
}

/// Asks the driver itself, since a device node such as /dev/dri is there on many machines whose
/// OpenGL is emulated all the same. Needs the renderer's context current, as it is once made.
bool drawsOnGpu(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        return false;
    }
    if (!std::string_view(info.name).starts_with("opengl")) {
        return true;
    }
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString == nullptr ? nullptr : getString(GL_RENDERER);
    return name != nullptr && !isSoftwareRasteriser(reinterpret_cast<const char*>(name));
}

Sdl<SDL_Renderer> makeWindowRenderer(SDL_Window& window, DrawingPath path) {
    SDL_Renderer* renderer = nullptr;
    const bool named = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (path == DrawingPath::chosen && (named || mayHaveGpu())) {
        renderer =
            SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Someone who names a driver gets it.
        if (renderer != nullptr && (named || drawsOnGpu(*renderer))) {
            return owned(renderer, "draw in the window");
        }
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
    }
    if (path == DrawingPath::chosen) {
        path = emulatedChoice();
    }
    if (path == DrawingPath::openGl) {
        renderer = makeOpenGlRenderer(window);
    }
    if (renderer == nullptr) {
        // Else SDL would show the software frame through an emulated OpenGL texture of its own.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
    }
    return owned(renderer, "draw in the window");
}

bool drawsInSoftware(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

} // namespace

bool isSoftwareRasteriser(std::string_view glRenderer) {
    // Mesa's own, also as it names them inside a layer such as "virgl (llvmpipe ...)".
    constexpr std::array names{"llvmpipe", "softpipe", "swrast", "software rasterizer"};
    std::string lower(glRenderer);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::any_of(
        names, [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

DrawingPath chooseDrawingPath() {
    static const DrawingPath chosen = [] {
        if (!mayHaveGpu()) {
            return emulatedChoice();
        }
        const auto window = owned(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN),
                                  "open a window to ask the driver");
        const Renderer renderer(*window, DrawingPath::chosen);
        return renderer.writesInPlace() ? DrawingPath::software : DrawingPath::openGl;
    }();
    return chosen;
}

Renderer::Renderer(PixelSize size)
    : offscreen_(makeSurface(size.width, size.height, SDL_PIXELFORMAT_XRGB8888)),
      renderer_(owned(SDL_CreateSoftwareRenderer(offscreen_.get()), "draw in memory")),
      isSoftware_(true), isEmulated_(false), screen_(size) {}

Renderer::Renderer(SDL_Window& window, DrawingPath path)
    : renderer_(makeWindowRenderer(window, path)), isSoftware_(drawsInSoftware(*renderer_)),
      isEmulated_(!isSoftware_ && !drawsOnGpu(*renderer_)), screen_(outputSize()) {}

PixelSize Renderer::outputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
}

std::string Renderer::name() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    return info.name;
}

float Renderer::pixelsPerPoint() const {
    return screen_.fitInto(outputSize()).scale.x;
}

Sdl<SDL_Texture> Renderer::makeTexture(PixelSize size, bool opaque) const {
    // In the output's own format, the software renderer stretches straight onto the output.
    const Uint32 format = opaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
    // It also run-length encodes static textures, which is slow for all but plain copies.
    const int access = isSoftware_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    auto texture =
        owned(SDL_CreateTexture(renderer_.get(), format, access, size.width, size.height),
              "make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

Sdl<SDL_Texture> Renderer::upload(const SDL_Surface& pixels, bool opaque) const {
    return upload(ArgbPixels{.pixels = static_cast<std::uint32_t*>(pixels.pixels),
                             .size = {pixels.w, pixels.h},
                             .pitch = pixels.pitch / 4},
                  opaque);
}

Sdl<SDL_Texture> Renderer::upload(const ArgbPixels& pixels, bool opaque) const {
    auto texture = makeTexture(pixels.size, opaque);
    SDL_UpdateTexture(texture.get(), nullptr, pixels.pixels,
                      pixels.pitch * static_cast<int>(sizeof(std::uint32_t)));
    return texture;
}

// A streaming texture of the software renderer is a surface, and locking it hands that out.
Renderer::Writable Renderer::makeWritable(PixelSize size, bool opaque) const {
    if (!isSoftware_) {
        return {};
    }
    Writable writable{.texture = makeTexture(size, opaque)};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(writable.texture.get(), nullptr, &pixels, &pitch) != 0) {
        return {};
    }
    writable.pixels = static_cast<std::uint32_t*>(pixels);
    writable.pitch = pitch / 4;
    return writable;
}

void Renderer::finishWriting(SDL_Texture& texture) {
    SDL_UnlockTexture(&texture);
}

void Renderer::draw(const DrawList& quads) {
    QuadPainter(*renderer_, isSoftware_, screen_, outputSize()).paint(quads);
    SDL_RenderFlush(renderer_.get());
}

void Renderer::present() {
    SDL_RenderPresent(renderer_.get());
}

void Renderer::saveScreenshot(const std::filesystem::path& file) const {
    const PixelSize size = outputSize();
    const auto shot = makeSurface(size.width, size.height, SDL_PIXELFORMAT_XRGB8888);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, shot->format->format, shot->pixels,
                             shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), file.c_str()) != 0) {
        throw Error("cannot write {}: {}", file.string(), SDL_GetError());
    }
}

} // namespace flourfling
