/*
 * Drives a Monkey from the command line until it has made the number of events asked for. Play
 * goes in rounds: each starts from a recorded replay, taken in shuffled order, and goes on with
 * random acts. The one seed feeds the monkey, the game and the shuffle. An exception ends the run
 * with a logged line and a failing exit code.
 */
#include "game/command_line.hpp"
#include "monkey.hpp"
#include "platform/window.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

using namespace flourfling;

namespace {

constexpr long eventsPerRound = 1500;

std::vector<std::filesystem::path> shuffledReplays(std::uint32_t seed) {
    std::vector<std::filesystem::path> replays(std::filesystem::directory_iterator(REPLAYS), {});
    // Directory order is unspecified, so sorting comes first to let the seed alone settle the
    // shuffle.
    std::ranges::sort(replays);
    std::ranges::shuffle(replays, std::mt19937(seed));
    return replays;
}

} // namespace

int main(int argc, char** argv) try {
    std::string size(defaultWindowSize);
    std::uint32_t seed = 1;
    long events = 20'000;

    CLI::App options("Plays Flourfling at random, looking for crashes and dead ends. "
                     "Best run from the sanitize preset's build.",
                     "monkey");
    options.add_option("--size", size, "The screen's size")
        ->type_name("WxH")
        ->capture_default_str()
        ->check(CLI::Validator(checkWindowSize, ""));
    options.add_option("--seed", seed)->capture_default_str();
    options.add_option("--events", events, "Touch events and key presses")->capture_default_str();
    CLI11_PARSE(options, argc, argv);

    Monkey monkey(seed, {.size = parseWindowSize(size), .seed = seed});
    const std::vector<std::filesystem::path> replays = shuffledReplays(seed);
    for (std::size_t round = 0; monkey.events() < events; ++round) {
        monkey.takeOver(replays.at(round % replays.size()));
        // Following the replay adds no events, so the round's budget is whole here; the last round
        // gets only what is left.
        const long end = std::min(monkey.events() + eventsPerRound, events);
        while (monkey.events() < end) {
            monkey.act();
        }
    }
    fmt::print("{} events on {} screens: {}\n", monkey.events(), monkey.visited().size(),
               fmt::join(monkey.visited(), " "));
    return EXIT_SUCCESS;
} catch (const std::exception& fault) {
    logLine("monkey: {}", fault.what());
    return EXIT_FAILURE;
}
