#pragma once

#include "platform/core/error.hpp"

#include <functional>
#include <system_error>
#include <thread>
#include <utility>

namespace flourfling {

/// Runs `task(0)` to `task(count - 1)` on as many cores as there are, this thread among them, and
/// returns once all have run. After a task throws, the rest are skipped, and the first exception
/// is thrown here. Safe from any thread, and from within a task.
///
/// The threads that help are started once and wait between calls, so a call costs some
/// microseconds; the tasks should take longer than that.
void inParallel(int count, const std::function<void(int)>& task);

/// What `start` gives, where it starts a thread: if none can be started, as where memory has run
/// out, throws an Error that says so.
template <typename Start>
auto startingAThread(const Start& start) {
    try {
        return start();
    } catch (const std::system_error& fault) {
        throw Error("cannot start a thread: {}", fault.what());
    }
}

template <typename Body>
std::jthread startThread(Body&& body) {
    return startingAThread([&] { return std::jthread(std::forward<Body>(body)); });
}

} // namespace flourfling
