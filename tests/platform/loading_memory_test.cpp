/*
 * Checks that memory is handled differently while a LoadingMemory object lives: large blocks come
 * with their pages already in place, and freed pages are kept until it ends. The tests hold that
 * object in an optional, so that reset() marks the end of loading at an exact point. They then ask
 * the system which pages are resident, for one block through mincore and for the whole process
 * through /proc/self/statm.
 */
#include "platform/core/malloc_settings.hpp"

#include <gmock/gmock.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace flourfling {
namespace {

constexpr std::size_t megabyte = std::size_t{1} << 20;

/// Straight from malloc, as a driver's texture is.
struct Freeing {
    // The block comes from malloc, so it must go back through free and not through delete.
    void operator()(unsigned char* block) const { std::free(block); }
};
using Block = std::unique_ptr<unsigned char, Freeing>;

// The bytes are left untouched on purpose: writing to them would bring in the very pages that the
// tests count.
Block allocate(std::size_t size) {
    return Block(static_cast<unsigned char*>(std::malloc(size)));
}

/// How much of a block the system has handed over already, from 0 to 1.
double residentShare(const void* block, std::size_t size) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // mincore needs an address at the start of a page. The mask rounds down, which works because a
    // page's size is a power of two.
    const auto start = reinterpret_cast<std::uintptr_t>(block) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(block) + size;
    // One byte for each page touched, rounded up. With pages of 4096, a block of 8192 bytes that
    // starts 16 bytes into a page spans 8208 bytes and so 3 pages.
    std::vector<unsigned char> pages((end - start + page - 1) / page);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): mincore takes the page's address.
    if (mincore(reinterpret_cast<void*>(start), end - start, pages.data()) != 0) {
        return -1;
    }
    std::size_t resident = 0;
    for (const unsigned char state : pages) {
        // Just the lowest bit says that a page is resident; the others are not to be counted.
        resident += state & 1U;
    }
    return static_cast<double>(resident) / static_cast<double>(pages.size());
}

/// The process's resident memory, in bytes.
std::size_t residentBytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        // The second number is the resident share, counted in pages. If it can't be read, the
        // result is 0.
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return static_cast<std::size_t>(resident) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

class LoadingMemoryTest : public testing::Test {
protected:
    void SetUp() override {
#ifndef FLOURFLING_JEMALLOC
        GTEST_SKIP() << "built with the system's malloc, which keeps and faults pages as it will";
#endif
    }
};

// Several sizes in a row, since each block handed to the helpers must be finished before the next.
TEST_F(LoadingMemoryTest, BlocksMadeWhileLoadingComeFaultedInAndOthersDoNot) {
    for (const std::size_t size :
         {megabyte / 2, 3 * megabyte, 17 * megabyte, 41 * megabyte, 5 * megabyte}) {
        std::optional<LoadingMemory> loading(std::in_place);
        Block fresh = allocate(size);
        ASSERT_NE(fresh, nullptr);
        EXPECT_GE(residentShare(fresh.get(), size), 0.75) << size / 1024 << " kB";
        // Loading ends before the block is freed, so its pages are not held back for the next
        // block of the same size, which must come without them.
        loading.reset();
        fresh.reset();

        const Block later = allocate(size);
        ASSERT_NE(later, nullptr);
        EXPECT_LT(residentShare(later.get(), size), 0.25) << size / 1024 << " kB";
    }
}

TEST_F(LoadingMemoryTest, PagesFreedWhileLoadingGoBackOnceItEnds) {
    constexpr std::size_t size = 64 * megabyte;
    std::optional<LoadingMemory> loading(std::in_place);
    Block block = allocate(size);
    ASSERT_NE(block, nullptr);
    // One write per 4096 bytes is enough to make the system back the whole block.
    for (std::size_t at = 0; at < size; at += 4096) {
        block.get()[at] = 1;
    }
    const std::size_t used = residentBytes();
    block.reset();
    // At most 16 of the 64 MB may have gone back so far, while the check after the reset wants
    // more than 48 gone. Both add to the left side, since a subtraction of unsigned sizes could
    // wrap round.
    EXPECT_GT(residentBytes() + size / 4, used) << "given back while loading";
    loading.reset();
    EXPECT_LT(residentBytes() + size * 3 / 4, used) << "kept once loading ended";
}

} // namespace
} // namespace flourfling
