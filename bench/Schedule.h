#pragma once

#include <vector>

namespace kelvo::bench {

// One tick of a held +1: when it comes, counted from the press, and the value shown after it.
struct ScheduledTick {
    int number;
    double timeMs;
    double value;
};

struct Hold {
    double lengthMs;         // from the press to the release
    double limit;            // LimitMax of the field; the tick that reaches it is the last
    double timerStepMs = 0;  // above 0: a timer that rounds every interval up to a multiple of it
};

// The ticks of +1 held on a field without decimals that starts at 0, by the repeat schedule of the
// step keys: 1 ms to the first tick, 1001 ms to the second, the interval halved (ties to even)
// down to 2 ms, then the step factor growing by 2 % per tick, each step rounded to whole units.
std::vector<ScheduledTick> HeldPlusOne(const Hold& hold);

// The value shown at the release: that of the last tick, or 0 without one.
double ValueAtRelease(const std::vector<ScheduledTick>& ticks);

}  // namespace kelvo::bench
