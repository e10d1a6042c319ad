/*
 * Forks the running process, runs the given work in the copy, and passes the result back as the
 * copy's exit status.
 */
#include "harness/child_process.hpp"

#include "platform/core/error.hpp"
#include "platform/core/log.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace flourfling {

// fork() returns in both processes: the parent gets the child's id and leaves at once, while the
// child gets 0 and runs the work here.
ChildProcess::ChildProcess(const std::function<bool()>& work) : id_(fork()) {
    if (id_ < 0) {
        throw Error("cannot start a process");
    }
    if (id_ > 0) {
        return;
    }
    // Without destructors: what they would clean up is the parent's.
    try {
        std::_Exit(work() ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (const std::exception& fault) {
        logLine("{}", fault.what());
        std::_Exit(EXIT_FAILURE);
    }
}

bool ChildProcess::succeeded() const {
    int status = 0;
    // A death by signal leaves a non-zero status as well, so it counts as failure.
    return waitpid(id_, &status, 0) == id_ && status == 0;
}

void ChildProcess::kill() const {
    ::kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

} // namespace flourfling
