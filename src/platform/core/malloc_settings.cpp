#include "platform/core/malloc_settings.hpp"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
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
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    auto* const block = std::malloc(bytes);
    if (block == nullptr) {
        return;
    }
    const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(block) + page - 1) / page * page;
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(block) + bytes) / page * page;
    // Freed at once, it stays at the top of the heap. Populating leaves the pages' contents as
    // they are, so it may run over blocks that are handed out meanwhile.
    std::free(block);
    std::thread([start, end] {
        madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
    }).detach();
}

} // namespace flourfling
