#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace kelvo::bench {

// The memory one more instance takes: the growth from 1 to 101 live instances, divided by 100.
struct PerInstance {
    double residentBytes;  // resident set (/proc/self/statm), whole pages
    double heapBytes;      // heap in use (mallinfo2), the part of it the allocator hands out
};

// `makeOne` creates one instance and keeps it alive until the measurement is over.
PerInstance MeasurePerInstance(const std::function<void()>& makeOne);

// "name: 12345 bytes resident, 6789 bytes heap per instance".
std::string Describe(const std::string& name, const PerInstance& figures);

}  // namespace kelvo::bench
