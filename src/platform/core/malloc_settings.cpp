#include "platform/core/malloc_settings.hpp"

#include <malloc.h>

#include <cstddef>

namespace flourfling {
namespace {

constexpr std::size_t largeBlock = std::size_t{4} << 20;

} // namespace

void setUpMalloc() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(largeBlock));
#endif
}

} // namespace flourfling
