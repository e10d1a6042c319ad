#include "platform/core/malloc_settings.hpp"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>

namespace flourfling {
namespace {

/// Free memory that the heap keeps at its top, rather than give back: more than a kitchen's
/// textures and pictures, so that they stay from one scene to the next.
constexpr int keptFree = 512 << 20;

} // namespace

void setUpMalloc() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, keptFree);
#endif
}

void mapInAhead(std::size_t bytes) {
    static std::atomic<bool> isDone = false;
    if (isDone.exchange(true)) {
        return;
    }
    void* const block = std::malloc(bytes);
    if (block == nullptr) {
        return;
    }
    // Freed only once its pages are there, so that the next large blocks take them. Populating
    // needs whole pages, and leaves their contents as they are.
    std::thread([block, bytes] {
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        void* start = block;
        std::size_t length = bytes;
        if (std::align(page, page, start, length) != nullptr) {
            madvise(start, length / page * page, MADV_POPULATE_WRITE);
        }
        std::free(block);
    }).detach();
}

} // namespace flourfling
