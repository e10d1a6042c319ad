/*
 * Maps fresh pages for each Scratch and unmaps them when it goes.
 */
#include "platform/core/large_blocks.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <new>

namespace flourfling {

// mmap refuses a length of zero, so an empty request still gets one byte.
Scratch::Scratch(std::size_t size) : size_(std::max<std::size_t>(size, 1)) {
    void* const mapped =
        mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        throw std::bad_alloc();
    }
    block_ = static_cast<std::byte*>(mapped);
}

Scratch::~Scratch() {
    munmap(block_, size_);
}

} // namespace flourfling
