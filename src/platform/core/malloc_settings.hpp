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

/// From now on, a block of a megabyte or more that the heap has no room for is mapped from the
/// system by itself, and given back as soon as it is freed, rather than grow the heap.
///
/// For an emulated GPU, whose driver holds a copy of every texture that lives as long as it
/// does, among the pictures that are being decoded: there, the heap fragmented and grew, so that
/// a smaller cache of pictures raised the campaign's peak from 489 MB to 517 to 605, where this
/// keeps the heap to the room that `mapInAhead` gave it and what small blocks need. May be called
/// while threads run: they all allocate from the one heap, whose lock this takes.
void mapLargeBlocksApart();

/// Grows the heap by `bytes` at once, free for the next allocations, and has the system map them
/// in on a thread of its own: the first scenes' textures, which no earlier scene has freed, then
/// find their pages there. Once for the whole program; on a kernel before 5.14 the pages are left
/// to be mapped in when first touched.
void mapInAhead(std::size_t bytes);

} // namespace flourfling
