/*
 * Checks inParallel with tasks that start tasks of their own, and with a task that throws, whose
 * exception must reach the caller.
 */
#include "platform/core/parallel.hpp"

#include <gmock/gmock.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace flourfling {
namespace {

TEST(ParallelTest, EveryTaskRunsOnceEvenFromWithinATaskAndAFailureComesBack) {
    std::vector<std::atomic<int>> runs(200);
    inParallel(20, [&](int outer) {
        inParallel(10, [&](int inner) {
            // Task 7 within outer task 3 counts in slot 37, so no two pairs share one of the 200
            // slots.
            ++runs[static_cast<std::size_t>(outer) * 10 + static_cast<std::size_t>(inner)];
        });
    });
    for (const std::atomic<int>& count : runs) {
        EXPECT_EQ(count, 1);
    }

    EXPECT_THROW(inParallel(100,
                            [](int index) {
                                if (index == 3) {
                                    throw std::runtime_error("broken");
                                }
                            }),
                 std::runtime_error);
}

} // namespace
} // namespace flourfling
