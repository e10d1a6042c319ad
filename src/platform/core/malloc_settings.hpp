#pragma once

#include <cstddef>

namespace flourfling {

/// Sets how glibc's malloc keeps memory, for the whole program; to be called first in main(),
/// before any thread starts.
///
/// Every thread allocates from one heap, which neither hands large blocks to the system nor gives
/// freed ones back. A scene's textures then take the pages that the last scene's textures and
/// decoded pictures left, which are already mapped in: on a machine where page faults are dear,
/// as on a virtual one, the system took some 0.75 ms to map in each megabyte that the game
/// touched for the first time, and a kitchen's textures come to 100 MB at 2560 × 1440. With a
/// heap for each thread, a picture decoded on one would stay in that thread's heap, unused.
void setUpMalloc();

/// Grows the heap by `bytes` at once, free for the next allocations, and has the system map them
/// in on a thread of its own: the first scenes' textures, which no earlier scene has freed, then
/// find their pages there. Once for the whole program; does nothing on a kernel before 5.14.
void mapInAhead(std::size_t bytes);

} // namespace flourfling
