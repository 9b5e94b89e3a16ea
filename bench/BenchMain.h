#pragma once

#include <benchmark/benchmark.h>

namespace kelvo::bench {

// The start of every Google Benchmark program here: the library's options taken (an option it
// does not know is an error, returned as 1), every benchmark the options name run with
// `reporter` (the library's own console report if none), and 0 at the end.
inline int RunBenchmarks(int& argc, char** argv, benchmark::BenchmarkReporter* reporter = nullptr) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks(reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace kelvo::bench
