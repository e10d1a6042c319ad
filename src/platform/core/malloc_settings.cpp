#include "platform/core/malloc_settings.hpp"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace flourfling {
namespace {

/// Free memory that the heap keeps at its top, rather than give back: more than a kitchen's
/// textures and pictures, so that they stay from one scene to the next.
constexpr int keptFree = 512 << 20;

/// The smallest block that `mapLargeBlocksApart` maps by itself.
constexpr int apartFrom = 1 << 20;

/// glibc's own limit on the blocks that it maps at once.
constexpr int mostMappedBlocks = 65536;

} // namespace

void setUpMalloc() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, keptFree);
#endif
}

void mapLargeBlocksApart() {
#ifdef __GLIBC__
    // A fixed threshold: glibc would raise its own with every large block freed.
    mallopt(M_MMAP_THRESHOLD, apartFrom);
    mallopt(M_MMAP_MAX, mostMappedBlocks);
#endif
}

void mapInAhead(std::size_t bytes) {
    static std::atomic<bool> isDone = false;
    if (isDone.exchange(true)) {
        return;
    }
    // In steps too small to be mapped apart, so that the heap grows by them all, and they join
    // its free top again once freed.
    constexpr std::size_t step = apartFrom / 2;
    std::vector<void*> blocks;
    for (std::size_t taken = 0; taken < bytes; taken += step) {
        void* const block = std::malloc(step);
        if (block == nullptr) {
            break;
        }
        blocks.push_back(block);
    }
    // Freed only once their pages are there, so that the next large blocks take them. Populating
    // needs whole pages, and leaves their contents as they are.
    std::thread([blocks = std::move(blocks)] {
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        for (void* const block : blocks) {
            void* start = block;
            std::size_t length = step;
            if (std::align(page, page, start, length) != nullptr) {
                madvise(start, length / page * page, MADV_POPULATE_WRITE);
            }
        }
        for (void* const block : blocks) {
            std::free(block);
        }
    }).detach();
}

} // namespace flourfling
