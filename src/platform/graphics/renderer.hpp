#pragma once

#include "platform/core/sdl_handles.hpp"
#include "platform/graphics/argb_pixels.hpp"
#include "platform/graphics/draw_list.hpp"
#include "platform/graphics/screen.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace flourfling {

/// How a window draws its frames.
enum class DrawingPath {
    /// The accelerated renderer where its driver draws on a GPU. Where it is emulated, SDL's
    /// software drawing while no display has more pixels than the single set of pictures serves,
    /// and OpenGL ES above that, where software falls behind; software also where OpenGL ES cannot
    /// be had. A driver named in SDL_RENDER_DRIVER is taken as it is.
    chosen,
    /// SDL's software drawing: on one core.
    software,
    /// OpenGL ES: on the GPU where there is one, else emulated on every core, which keeps 60 frames
    /// a second at any size at the cost of several times the cores that software takes.
    openGl,
};

/// What `chosen` comes to here. The display must be open; the driver is asked once, in a hidden
/// window of its own.
[[nodiscard]] DrawingPath chooseDrawingPath();

/// Whether an OpenGL driver that gives this renderer string draws on the CPU.
[[nodiscard]] bool isSoftwareRasteriser(std::string_view glRenderer);

/// Turns draw lists into pixels: on the GPU where there is one, in software otherwise.
class Renderer {
public:
    /// Draws into memory, in software; needs no display.
    explicit Renderer(PixelSize size);
    Renderer(SDL_Window& window, DrawingPath path);

    /// Fixed by the shape of the output when the renderer was made.
    [[nodiscard]] const Screen& screen() const { return screen_; }
    [[nodiscard]] PixelSize outputSize() const;
    [[nodiscard]] float pixelsPerPoint() const;
    /// SDL's name for the way it draws, such as "software" or "opengles2".
    [[nodiscard]] std::string name() const;

    /// `pixels` must be ARGB8888.
    [[nodiscard]] Sdl<SDL_Texture> upload(const SDL_Surface& pixels, bool opaque) const;
    [[nodiscard]] Sdl<SDL_Texture> upload(const ArgbPixels& pixels, bool opaque) const;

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
    [[nodiscard]] bool writesInPlace() const { return isSoftware_; }
    /// OpenGL drawn on the CPU, without a GPU: its driver keeps each texture in this program's
    /// memory, as a copy of its own.
    [[nodiscard]] bool isEmulated() const { return isEmulated_; }
    static void finishWriting(SDL_Texture& texture);

    void draw(const DrawList& quads);
    void present();
    void saveScreenshot(const std::filesystem::path& file) const;

private:
    [[nodiscard]] Sdl<SDL_Texture> makeTexture(PixelSize size, bool opaque) const;

    Sdl<SDL_Surface> offscreen_;
    Sdl<SDL_Renderer> renderer_;
    bool isSoftware_;
    bool isEmulated_;
    Screen screen_;
};

} // namespace flourfling
