#pragma once

#include <sys/types.h>

#include <functional>

namespace flourfling {

/// A copy of this process that runs `work` and ends. It is how a tool tries something out on the
/// running game and then goes on as if it had not.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<bool()>& work);

    /// Waits for the end; true if `work` returned true.
    [[nodiscard]] bool succeeded() const;

    /// Ends it wherever it is, as a power cut would, and waits for that.
    void kill() const;

private:
    pid_t id_;
};

} // namespace flourfling
