#include "Schedule.h"

#include <cmath>

namespace kelvo::bench {

namespace {

double Delivered(int intervalMs, double timerStepMs) {
    if (timerStepMs <= 0) {
        return intervalMs;
    }
    return std::ceil(intervalMs / timerStepMs) * timerStepMs;
}

}  // namespace

std::vector<ScheduledTick> HeldPlusOne(const Hold& hold) {
    std::vector<ScheduledTick> ticks;
    int interval = 1;
    double factor = 1;
    double time = 0;
    double value = 0;
    for (;;) {
        time += Delivered(interval, hold.timerStepMs);
        if (time > hold.lengthMs) {
            return ticks;
        }
        value = std::round(value + factor);
        const bool limitReached = value >= hold.limit;
        if (limitReached) {
            value = hold.limit;
        }
        ticks.push_back({static_cast<int>(ticks.size()) + 1, time, value});
        if (limitReached) {
            return ticks;
        }
        if (interval == 1) {
            interval = 1001;
        } else if (interval > 2) {
            interval = static_cast<int>(std::nearbyint(interval / 2.0));
        } else {
            factor *= 1.02;
        }
    }
}

double ValueAtRelease(const std::vector<ScheduledTick>& ticks) {
    return ticks.empty() ? 0 : ticks.back().value;
}

}  // namespace kelvo::bench
