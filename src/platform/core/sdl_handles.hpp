#pragma once

#include <memory>

// Declared here so that our headers can hold SDL's handles without including SDL.
struct SDL_Renderer;
struct SDL_RWops;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct Mix_Chunk;
using TTF_Font = struct _TTF_Font; // NOLINT(bugprone-reserved-identifier)

namespace flourfling {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_RWops* file) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
    void operator()(Mix_Chunk* chunk) const;
    void operator()(TTF_Font* font) const;
};

template <typename T>
using Sdl = std::unique_ptr<T, SdlDeleter>;

/// Shuts a library down. Declare it before the handles that need the library.
class LibraryGuard {
public:
    explicit LibraryGuard(void (*shutDown)()) : shutDown_(shutDown) {}
    LibraryGuard(const LibraryGuard&) = delete;
    LibraryGuard& operator=(const LibraryGuard&) = delete;
    ~LibraryGuard() { shutDown_(); }

private:
    void (*shutDown_)();
};

} // namespace flourfling
