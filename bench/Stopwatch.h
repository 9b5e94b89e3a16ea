#pragma once

#include <chrono>
#include <utility>

namespace kelvo::bench {

// The seconds one call takes on the monotonic clock; for benchmarks that time only part of an
// iteration and put the rest back in order untimed.
template <class F>
double SecondsOf(F&& work) {
    const auto start = std::chrono::steady_clock::now();
    std::forward<F>(work)();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace kelvo::bench
