#pragma once

#include <vector>

#include "Schedule.h"

namespace kelvo::bench {

// How a run of held +1 ticks compares with the repeat schedule.
struct Fidelity {
    int ticks = 0;
    double tick11Ms = -1;  // when tick 11 came, -1 without one
    double tick11LateMs = -1;
    double fastPhaseRate = -1;  // ticks per second from tick 11 to the last, -1 without
    double value = 0;           // shown at the release
};

// The nominal time of tick 11 and the nominal tick rate after it.
constexpr double kTick11Ms = 2000;
constexpr double kFastPhaseRate = 500;

Fidelity Summarise(const std::vector<ScheduledTick>& ticks);

}  // namespace kelvo::bench
