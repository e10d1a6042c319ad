#pragma once

// Private to the platform layer: no header that the game includes may include this one.

#include "platform/core/error.hpp"
#include "platform/core/sdl_handles.hpp"

#include <SDL.h>

#include <string_view>

namespace flourfling {

/// Passes on what an SDL call made, or throws "cannot `doing`" with SDL's reason.
template <typename T>
Sdl<T> owned(T* made, std::string_view doing) {
    if (made == nullptr) {
        throw Error("cannot {}: {}", doing, SDL_GetError());
    }
    return Sdl<T>(made);
}

/// A transparent surface of 32-bit pixels, alpha in the top byte.
inline Sdl<SDL_Surface> makeSurface(int width, int height,
                                    Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    return owned(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), "make a surface");
}

inline Uint32& pixelAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<Uint32*>(surface.pixels)[y * (surface.pitch / 4) + x];
}

} // namespace flourfling
