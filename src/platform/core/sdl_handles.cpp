/*
 * Pairs each SDL, SDL_mixer and SDL_ttf handle with the library call that releases it, so that an
 * Sdl<T> frees what it holds. The pointer's type picks the overload, and unique_ptr skips the
 * deleter when it holds null.
 */
#include "platform/core/sdl_handles.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace flourfling {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_RWops* file) const {
    SDL_RWclose(file);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void SdlDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void SdlDeleter::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

} // namespace flourfling
