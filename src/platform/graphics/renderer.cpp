#include "platform/graphics/renderer.hpp"

#include "platform/core/sdl.hpp"
#include "platform/graphics/quad_painter.hpp"

#include <SDL_image.h>

namespace flourfling {
namespace {

Sdl<SDL_Renderer> makeWindowRenderer(SDL_Window& window, bool useGpu) {
    SDL_Renderer* renderer = nullptr;
    if (useGpu) {
        renderer =
            SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    if (renderer == nullptr) {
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

Renderer::Renderer(PixelSize size)
    : offscreen_(makeSurface(size.width, size.height, SDL_PIXELFORMAT_XRGB8888)),
      renderer_(owned(SDL_CreateSoftwareRenderer(offscreen_.get()), "draw in memory")),
      isSoftware_(true), screen_(size) {}

Renderer::Renderer(SDL_Window& window, bool useGpu)
    : renderer_(makeWindowRenderer(window, useGpu)), isSoftware_(drawsInSoftware(*renderer_)),
      screen_(outputSize()) {}

PixelSize Renderer::outputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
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
    auto texture = makeTexture({pixels.w, pixels.h}, opaque);
    SDL_UpdateTexture(texture.get(), nullptr, pixels.pixels, pixels.pitch);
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
