#pragma once

#include "platform/core/sdl_handles.hpp"
#include "platform/graphics/draw_list.hpp"
#include "platform/graphics/screen.hpp"

#include <cstdint>
#include <filesystem>

namespace flourfling {

/// Turns draw lists into pixels: on the GPU where there is one, in software otherwise.
class Renderer {
public:
    /// Draws into memory; needs no display.
    explicit Renderer(PixelSize size);
    Renderer(SDL_Window& window, bool useGpu);

    /// Fixed by the shape of the output when the renderer was made.
    [[nodiscard]] const Screen& screen() const { return screen_; }
    [[nodiscard]] PixelSize outputSize() const;
    [[nodiscard]] float pixelsPerPoint() const;

    /// `pixels` must be ARGB8888.
    [[nodiscard]] Sdl<SDL_Texture> upload(const SDL_Surface& pixels, bool opaque) const;

    /// A texture whose own memory is written, which saves `upload` a copy and a buffer as large,
    /// and may be written on any thread until `finishWriting`. Only in software: elsewhere the
    /// texture is null.
    struct Writable {
        Sdl<SDL_Texture> texture;
        std::uint32_t* pixels = nullptr;
        /// In pixels.
        int pitch = 0;
    };
    [[nodiscard]] Writable makeWritable(PixelSize size, bool opaque) const;
    static void finishWriting(SDL_Texture& texture);

    void draw(const DrawList& quads);
    void present();
    void saveScreenshot(const std::filesystem::path& file) const;

private:
    [[nodiscard]] Sdl<SDL_Texture> makeTexture(PixelSize size, bool opaque) const;

    Sdl<SDL_Surface> offscreen_;
    Sdl<SDL_Renderer> renderer_;
    bool isSoftware_;
    Screen screen_;
};

} // namespace flourfling
