#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace flourfling {

/// The processor time that the game and the X server it draws on have used since it was made, as
/// cores kept busy: 1 is one core all the time. The X server counts because a path that draws
/// cheaply in the game may hand the work to the server.
class CoresBusy {
public:
    CoresBusy() : serverProcess_(findServer()), start_(now()) {}

    [[nodiscard]] double game() const { return (gameSeconds() - start_.game) / elapsed(); }
    /// 0 where the server is not one that this machine runs.
    [[nodiscard]] double server() const {
        return (serverSeconds(serverProcess_) - start_.server) / elapsed();
    }

private:
    struct Reading {
        std::chrono::steady_clock::time_point when;
        double game = 0;
        double server = 0;
    };

    /// The X server writes its process number into a lock file named after its display.
    static std::string findServer() {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || display[0] != ':') {
            return {};
        }
        const std::string screen(display + 1);
        std::ifstream lock("/tmp/.X" + screen.substr(0, screen.find('.')) + "-lock");
        std::string pid;
        lock >> pid;
        return pid;
    }

    static double gameSeconds() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return seconds(usage.ru_utime) + seconds(usage.ru_stime);
    }

    static double seconds(const timeval& time) {
        constexpr double microsecond = 1e-6;
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * microsecond;
    }

    /// The 14th and 15th fields of /proc/PID/stat are its user and system time, in clock ticks.
    static double serverSeconds(const std::string& process) {
        if (process.empty()) {
            return 0;
        }
        std::ifstream stat("/proc/" + process + "/stat");
        const std::string text{std::istreambuf_iterator<char>(stat), {}};
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        constexpr int fieldsBeforeUserTime = 11;
        for (int i = 0; i < fieldsBeforeUserTime && fields >> field; ++i) {
        }
        double user = 0;
        double system = 0;
        fields >> user >> system;
        return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    [[nodiscard]] Reading now() const {
        return {std::chrono::steady_clock::now(), gameSeconds(), serverSeconds(serverProcess_)};
    }

    [[nodiscard]] double elapsed() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_.when)
            .count();
    }

    std::string serverProcess_;
    Reading start_;
};

} // namespace flourfling
