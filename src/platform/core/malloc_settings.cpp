#include "platform/core/malloc_settings.hpp"

#include <malloc.h>

#include <cstdint>

#ifdef FLOURFLING_JEMALLOC
#include <jemalloc/jemalloc.h>

// The whole memory policy. jemalloc reads it from this variable of the program's before main()
// runs; the platform library has the linker keep it in every program. One arena, made before
// main(), serves every thread: with jemalloc's usual many, a thread that started where memory ran
// short could find none made for it, and jemalloc crashed on that. Freed pages go back to the
// system at once, which holds the campaign's peak down; huge pages make the first touch of fresh
// ones, as a kitchen's textures are made, cost a fraction as much, where touching them in ahead of
// time (prefaulting) raised the still menu's peak and keeping freed ones for a while the
// campaign's.
extern "C" {
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
const char* malloc_conf =
    "narenas:1,thp:always,metadata_thp:auto,dirty_decay_ms:0,muzzy_decay_ms:0";
}
#endif

namespace flourfling {

std::size_t heapBytesInUse() {
#ifdef FLOURFLING_JEMALLOC
    // jemalloc's figures are as of the last change of epoch.
    std::uint64_t epoch = 1;
    mallctl("epoch", nullptr, nullptr, &epoch, sizeof epoch);
    std::size_t allocated = 0;
    std::size_t length = sizeof allocated;
    return mallctl("stats.allocated", &allocated, &length, nullptr, 0) == 0 ? allocated : 0;
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

} // namespace flourfling
