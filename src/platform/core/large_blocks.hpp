#pragma once

// Private to the platform layer.

#include <cstddef>
#include <span>

namespace flourfling {

/// Given back to the system when freed.
inline constexpr std::size_t largeBlock = std::size_t{4} << 20;
/// Mapped in on several cores when SDL asks for them: anything of a texture's size.
inline constexpr std::size_t mappedInParallelFrom = std::size_t{512} << 10;

/// Sets how large blocks are had and given back, once for the whole program; safe to call again.
///
/// Freed, they go back to the system. Left to itself, glibc raises the size after each large free
/// and keeps such blocks in every thread's arena, which took the campaign's peak from 262 MB to
/// 374 MB at 1920 × 1080.
///
/// Those that SDL asks for from `mappedInParallelFrom` up, such as the memory of a surface or
/// texture, which SDL clears at once, are mapped in by several cores rather than a page fault at a
/// time on the main thread. Where faults are dear, as on a virtual machine, that took the making
/// of a kitchen's textures from about 65 ms to 20 at 1920 × 1080.
void manageLargeBlocks();

/// Sets `size` bytes aside for the memory of SDL's surfaces and textures and has them mapped in
/// on a thread of their own, once for the whole program; for the double set of pictures, whose
/// scenes would otherwise wait for the system to map in some 100 MB each.
void reserveForTextures(std::size_t size);

/// Memory for a moment's work, such as a stretch of a picture being decoded: from the reserve where
/// there is one and it has room, whose pages are already there, or else straight from the system.
/// Either way it goes back whole, rather than lingering in the heap of whichever thread used it.
class Scratch {
public:
    explicit Scratch(std::size_t size);
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch();

    [[nodiscard]] std::span<std::byte> bytes() const { return {block_, size_}; }

private:
    std::size_t size_;
    std::byte* block_ = nullptr;
    bool isReserved_ = false;
};

/// Has the system give every page of a fresh block memory, on several cores at once. It writes a
/// zero into each page, so only for a block whose contents do not matter yet.
void mapInParallel(void* block, std::size_t size);

} // namespace flourfling
