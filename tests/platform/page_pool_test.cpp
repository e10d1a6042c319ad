/*
 * Checks that a PagePool keeps memory pages mapped for the next large blocks and gives them up at
 * the right moment. The tests drive it through launched() and sceneLoaded(), call
 * waitUntilSettled() before they read the result of such a step, and then look at the free bytes.
 * Whether pages were really reused shows in the page faults: a block made from kept pages causes
 * few.
 */
#include "platform/core/malloc_settings.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <thread>
#include <vector>

namespace flourfling {
namespace {

constexpr std::size_t megabyte = std::size_t{1} << 20;

// Counts just the calling thread's faults, so work on other threads does not disturb it. The
// number grows from the thread's start, so the tests take differences.
long pagesMappedInOnThisThread() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

/// As a driver makes a texture: a large block, cleared at once.
std::vector<char> clearedBlock(std::size_t bytes) {
    // The vector writes a zero to each byte, which touches all the pages of the block.
    return std::vector<char>(bytes);
}

class PagePoolTest : public testing::Test {
protected:
    void SetUp() override {
        // Malloc has to be set up before the question whether a pool is available.
        setUpMalloc();
        if (!PagePool::isAvailable()) {
            GTEST_SKIP() << "built without a heap of the main thread's own";
        }
    }
};

TEST_F(PagePoolTest, TheNextTexturesTakeItsPagesUntilAScenesDrawsOnIt) {
    PagePool pool(64 * megabyte, PagePool::Keeping::untilDrawnOn);
    pool.launched();
    pool.waitUntilSettled();
    EXPECT_GE(PagePool::freeBytes(), 64 * megabyte);

    // A scene that takes little leaves it whole.
    { const auto small = clearedBlock(megabyte); }
    pool.sceneLoaded();
    pool.waitUntilSettled();
    EXPECT_GE(PagePool::freeBytes(), 60 * megabyte);

    const long before = pagesMappedInOnThisThread();
    auto texture = clearedBlock(40 * megabyte);
    // 40 MB are 10,240 pages of 4096 bytes; fewer than a tenth of them, 1024, may be mapped in
    // anew.
    EXPECT_LT(pagesMappedInOnThisThread() - before, 40 * megabyte / 4096 / 10);
    // The decoders share the heap, and free what they took as each picture is uploaded.
    std::thread([] {
        shareMainHeap();
        static_cast<void>(clearedBlock(48 * megabyte));
    }).join();
    // About 24 MB were left beside the texture, so at least 32 shows that the thread's memory
    // stayed in the heap after it was freed.
    EXPECT_GE(PagePool::freeBytes(), 32 * megabyte);

    // This scene holds 40 MB of the pool, which counts as drawing on it, so the rest is let go.
    pool.sceneLoaded();
    pool.waitUntilSettled();
    EXPECT_LT(PagePool::freeBytes(), 2 * megabyte);
    // Assigning an empty vector frees the storage; clear() would keep it.
    texture = std::vector<char>();
    EXPECT_LT(PagePool::freeBytes(), 2 * megabyte) << "freed pages are no longer kept";
}

TEST_F(PagePoolTest, InSoftwareFreedPagesStayForTheNextSceneAndGoWithThePool) {
    {
        PagePool pool(0, PagePool::Keeping::always);
        pool.launched();
        pool.waitUntilSettled();
        // Freed at once, before the scene counts as loaded, yet the pool must still have it
        // afterwards.
        static_cast<void>(clearedBlock(40 * megabyte));
        pool.sceneLoaded();
        pool.waitUntilSettled();
        EXPECT_GE(PagePool::freeBytes(), 40 * megabyte);

        const long before = pagesMappedInOnThisThread();
        const auto next = clearedBlock(40 * megabyte);
        EXPECT_LT(pagesMappedInOnThisThread() - before, 40 * megabyte / 4096 / 10);
    }
    // "next" was declared after the pool and so was freed before it; the pool's end has to release
    // those pages too.
    EXPECT_LT(PagePool::freeBytes(), 2 * megabyte);
}

TEST_F(PagePoolTest, OverTheLaunchEveryThreadKeepsWhatItFrees) {
    PagePool pool(0, PagePool::Keeping::untilDrawnOn);
    pool.waitUntilSettled();
    // This thread does not call shareMainHeap(), and launched() has not been called yet: until
    // then its freed memory is kept as well.
    std::thread([] { static_cast<void>(clearedBlock(40 * megabyte)); }).join();
    EXPECT_GE(PagePool::freeBytes(), 40 * megabyte);

    pool.launched();
    pool.waitUntilSettled();
    EXPECT_LT(PagePool::freeBytes(), 2 * megabyte);
}

} // namespace
} // namespace flourfling
