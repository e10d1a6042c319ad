#pragma once

#include <functional>

namespace flourfling {

/// Runs `task(0)` to `task(count - 1)` on as many cores as there are, this thread among them, and
/// returns once all have run. After a task throws, the rest are skipped, and the first exception
/// is thrown here. Safe from any thread, and from within a task.
///
/// The threads that help are started once and wait between calls, so a call costs some
/// microseconds; the tasks should take longer than that.
void inParallel(int count, const std::function<void(int)>& task);

} // namespace flourfling
