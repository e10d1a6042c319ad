#include "platform/core/malloc_settings.hpp"

#include <benchmark/benchmark.h>

// Google Benchmark's own main, but with malloc set as the game sets it, so that what the
// benchmarks measure in this process is what a player gets.
int main(int argc, char** argv) {
    flourfling::setUpMalloc();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
