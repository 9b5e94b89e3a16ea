#include "Meter.h"

#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>

namespace kelvo::bench {
namespace {

double CpuUs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

Meter::Meter(std::string subject, std::function<int()> paints, std::function<int()> flushes,
             bool mustPaint)
    : subject_(std::move(subject)),
      paints_(std::move(paints)),
      flushes_(std::move(flushes)),
      mustPaint_(mustPaint) {}

void Meter::Measure(const std::function<void()>& input) {
    const int paints = paints_();
    const int flushes = flushes_();
    const double cpu = CpuUs();
    const auto wall = std::chrono::steady_clock::now();
    CALLGRIND_TOGGLE_COLLECT;
    input();
    CALLGRIND_TOGGLE_COLLECT;
    wallUs_.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wall).count());
    cpuUs_.push_back(CpuUs() - cpu);
    const int painted = paints_() - paints;
    paintsSum_ += painted;
    flushesSum_ += flushes_() - flushes;
    if (painted == 0 && mustPaint_) {
        ++unpainted_;
    }
}

bool Meter::Report() const {
    CALLGRIND_DUMP_STATS_AT(subject_.c_str());
    const auto n = static_cast<double>(wallUs_.size());
    std::printf("%-26s wall %9.1f us  cpu %9.1f us  paints %6.2f  flushes %6.2f  intervals %zu\n",
                subject_.c_str(), Median(wallUs_), Median(cpuUs_),
                n > 0 ? static_cast<double>(paintsSum_) / n : 0,
                n > 0 ? static_cast<double>(flushesSum_) / n : 0, wallUs_.size());
    std::fflush(stdout);
    if (unpainted_ > 0) {
        std::fprintf(stderr, "%s: %d intervals painted nothing\n", subject_.c_str(), unpainted_);
        return false;
    }
    return true;
}

bool UnderValgrind() {
    return RUNNING_ON_VALGRIND != 0;
}

}  // namespace kelvo::bench
