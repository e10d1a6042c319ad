#include "platform/core/large_blocks.hpp"

#include "platform/core/parallel.hpp"

#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>

namespace flourfling {
namespace {

/// Each core maps at least this much, or handing it out would cost more than it saves.
constexpr std::size_t sharePerCore = std::size_t{256} << 10;

SDL_malloc_func sdlMalloc = nullptr;
SDL_calloc_func sdlCalloc = nullptr;
SDL_realloc_func sdlRealloc = nullptr;
SDL_free_func sdlFree = nullptr;

void* allocate(std::size_t size) {
    void* block = sdlMalloc(size);
    if (block != nullptr && size >= mappedInParallelFrom) {
        mapInParallel(block, size);
    }
    return block;
}

} // namespace

void mapInParallel(void* block, std::size_t size) {
    static const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const int shares = static_cast<int>(std::max<std::size_t>(size / sharePerCore, 1));
    const std::size_t share =
        (size / static_cast<std::size_t>(shares) + pageSize - 1) / pageSize * pageSize;
    auto* const bytes = static_cast<volatile char*>(block);
    inParallel(shares, [&](int index) {
        const std::size_t start = static_cast<std::size_t>(index) * share;
        for (std::size_t at = start; at < std::min(start + share, size); at += pageSize) {
            bytes[at] = 0;
        }
    });
}

void manageLargeBlocks() {
    if (sdlMalloc != nullptr) {
        return;
    }
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(largeBlock));
#endif
    SDL_GetMemoryFunctions(&sdlMalloc, &sdlCalloc, &sdlRealloc, &sdlFree);
    // Only the allocating changes, so a block that SDL had before is freed as it would have been.
    SDL_SetMemoryFunctions(allocate, sdlCalloc, sdlRealloc, sdlFree);
}

} // namespace flourfling
