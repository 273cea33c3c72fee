#pragma once

// A benchmark run that also fails when a benchmark did not compute what it claims.

#include <benchmark/benchmark.h>

namespace varnholt::bench {

// Set by a benchmark whose work went wrong; the program then exits with code 1.
inline bool any_check_failed = false;

// Runs the benchmarks the command line asks for: exit code 2 for an unknown argument, 1 when a
// check failed, else 0.
inline int run_checked_benchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return any_check_failed ? 1 : 0;
}

} // namespace varnholt::bench
