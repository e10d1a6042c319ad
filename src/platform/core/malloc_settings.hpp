#pragma once

#include <cstddef>

namespace flourfling {

/// All that the program holds allocated from malloc, in bytes.
[[nodiscard]] std::size_t heapBytesInUse();

/// Held by a thread that uploads pictures while they load, as a scene is made. Meanwhile, pages
/// freed anywhere are kept for the allocations that follow, and blocks that this thread has mapped
/// afresh are touched in (prefaulted) on several cores before it gets them. Once none is held, the
/// kept pages go back to the system.
class LoadingMemory {
public:
    LoadingMemory();
    LoadingMemory(const LoadingMemory&) = delete;
    LoadingMemory& operator=(const LoadingMemory&) = delete;
    ~LoadingMemory();
};

} // namespace flourfling
