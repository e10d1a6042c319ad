#pragma once

// Private to the platform layer.

#include "platform/core/sdl.hpp"
#include "platform/graphics/draw_list.hpp"
#include "platform/graphics/screen.hpp"

namespace flourfling {

/// Issues the SDL calls for one frame.
class QuadPainter {
public:
    QuadPainter(SDL_Renderer& renderer, bool isSoftware, const Screen& screen, PixelSize output);

    void paint(const DrawList& quads) const;

private:
    void paint(const Quad& quad) const;
    void copy(const Quad& quad, SDL_Texture& texture, SDL_Rect source) const;
    void copyVisiblePart(SDL_Texture& texture, const SDL_Rect& source, const SDL_Rect& to) const;

    [[nodiscard]] SDL_FRect exactArea(const Quad& quad) const;
    [[nodiscard]] bool hidesAllBeneath(const Quad& quad) const;
    [[nodiscard]] bool isInView(const Quad& quad) const;

    SDL_Renderer& renderer_;
    bool isSoftware_;
    Transform toPixels_;
    /// The output less its bars.
    SDL_Rect content_;
    bool hasBars_;
};

} // namespace flourfling
