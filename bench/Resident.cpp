#include "Resident.h"

#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace kelvo::bench {

namespace {

constexpr int kMore = 100;

struct Sample {
    double resident;
    double heap;
};

Sample Now() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    if (!(statm >> size >> resident)) {
        throw std::runtime_error("cannot read /proc/self/statm");
    }
    const struct mallinfo2 heap = mallinfo2();
    return {static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)),
            static_cast<double>(heap.uordblks)};
}

}  // namespace

PerInstance MeasurePerInstance(const std::function<void()>& makeOne) {
    makeOne();
    const Sample one = Now();
    for (int i = 0; i < kMore; ++i) {
        makeOne();
    }
    const Sample many = Now();
    return {(many.resident - one.resident) / kMore, (many.heap - one.heap) / kMore};
}

std::string Describe(const std::string& name, const PerInstance& figures) {
    return name + ": " + std::to_string(std::lround(figures.residentBytes)) + " bytes resident, " +
           std::to_string(std::lround(figures.heapBytes)) + " bytes heap per instance";
}

}  // namespace kelvo::bench
