#pragma once

#include "SteadyMemory.h"

#include <benchmark/benchmark.h>

#include <functional>

// The benchmark programs' main. `App` is the application object the measured code needs; it is
// made first, so that Qt takes its own flags (-platform) out of the command line before the
// benchmark library reads the rest. `release` drops what the benchmarks kept, while the
// application object still exists. With `steadyMemory` freed memory stays with the process.
template <typename App>
int runBenchmarks(int argc, char **argv, bool steadyMemory,
                  const std::function<void()> &release = {})
{
    if (steadyMemory)
        keepFreedMemory();
    const App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (release)
        release();
    benchmark::Shutdown();
    return 0;
}
