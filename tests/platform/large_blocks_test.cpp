/*
 * Checks two helpers with work that would show any mix-up: inParallel(), which spreads numbered
 * tasks, and the memory that SDL hands out after reserveForTextures(). The first test counts the
 * runs of each task. The second fills blocks with marks of their own and reads them back after
 * frees and a move.
 */
#include "platform/core/large_blocks.hpp"
#include "platform/core/parallel.hpp"

#include <SDL.h>
#include <gmock/gmock.h>

#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace flourfling {
namespace {

TEST(ParallelTest, EveryTaskRunsOnceEvenFromWithinATaskAndAFailureComesBack) {
    // Atomic, since tasks on several threads count here. Each pair has its own slot: outer 3 and
    // inner 4 count in 34.
    std::vector<std::atomic<int>> runs(200);
    inParallel(20, [&](int outer) {
        inParallel(10, [&](int inner) {
            ++runs[static_cast<std::size_t>(outer) * 10 + static_cast<std::size_t>(inner)];
        });
    });
    for (const std::atomic<int>& count : runs) {
        EXPECT_EQ(count, 1);
    }

    // An exception that left a thread's own function would end the program, so it has to be
    // carried to the caller.
    EXPECT_THROW(inParallel(100,
                            [](int index) {
                                if (index == 3) {
                                    throw std::runtime_error("broken");
                                }
                            }),
                 std::runtime_error);
}

/// Each block filled with its own number, so that two that overlap would spoil each other.
struct Block {
    std::size_t size;
    std::uint8_t mark;
    // Not owned: copies of a Block share the bytes, and the test frees them through SDL.
    std::uint8_t* bytes = nullptr;

    void fill() const { std::fill_n(bytes, size, mark); }
    [[nodiscard]] bool isWhole() const {
        return std::all_of(bytes, bytes + size, [&](std::uint8_t byte) { return byte == mark; });
    }
};

TEST(LargeBlocksTest, SdlsBlocksStayApartAndMovedOnesKeepTheirBytes) {
    constexpr std::size_t mebibyte = std::size_t{1} << 20;
    reserveForTextures(16 * mebibyte);
    // Larger than the reserve, then what it has left, then some that come from it after frees.
    std::vector<Block> blocks{{20 * mebibyte, 1}, {mebibyte, 2}, {5 * mebibyte, 3},
                              {3 * mebibyte, 4},  {64, 5},       {7 * mebibyte, 6}};
    for (Block& block : blocks) {
        block.bytes = static_cast<std::uint8_t*>(SDL_malloc(block.size));
        ASSERT_NE(block.bytes, nullptr);
        block.fill();
    }
    // Makes a gap of 5 MiB and asks for 2 MiB, so that reused memory is checked against its
    // neighbours too.
    SDL_free(blocks[2].bytes);
    blocks[2] = {2 * mebibyte, 7, static_cast<std::uint8_t*>(SDL_malloc(2 * mebibyte))};
    blocks[2].fill();

    blocks[1].bytes = static_cast<std::uint8_t*>(SDL_realloc(blocks[1].bytes, 4 * mebibyte));
    // Just the 3 MiB that were added are filled. The first one must have kept its marks through
    // the realloc, or isWhole() fails below.
    std::fill_n(blocks[1].bytes + mebibyte, 3 * mebibyte, std::uint8_t{2});
    blocks[1].size = 4 * mebibyte;
    for (const Block& block : blocks) {
        EXPECT_TRUE(block.isWhole()) << "the block marked " << int{block.mark};
        // Freed inside the loop, so the blocks after it are checked once their neighbours are
        // gone.
        SDL_free(block.bytes);
    }
}

} // namespace
} // namespace flourfling
