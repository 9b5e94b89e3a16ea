#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kelvo::bench {

// The costs of one kind of input, interval by interval: wall time, the CPU time of all the
// process's threads, and what the interval painted and put on the screen. Under callgrind
// (valgrind --tool=callgrind --collect-atstart=no) it collects instructions inside the intervals
// only, and dumps them under the subject's name when it reports.
class Meter {
  public:
    // `paints` counts the paints so far, `flushes` what reached the screen so far. With
    // `mustPaint`, an interval that painted nothing measured nothing and fails the report.
    Meter(std::string subject, std::function<int()> paints, std::function<int()> flushes,
          bool mustPaint = true);

    // Times one interval of `input`.
    void Measure(const std::function<void()>& input);

    // One line for bench/tables.py: medians of wall and CPU time in microseconds, paints and
    // flushes per interval, the number of intervals. False if an interval painted nothing.
    bool Report() const;

  private:
    std::string subject_;
    std::function<int()> paints_;
    std::function<int()> flushes_;
    std::vector<double> wallUs_;
    std::vector<double> cpuUs_;
    int64_t paintsSum_ = 0;
    int64_t flushesSum_ = 0;
    bool mustPaint_;
    int unpainted_ = 0;
};

// Whether the program runs under valgrind: it then takes fewer rounds.
bool UnderValgrind();

}  // namespace kelvo::bench
