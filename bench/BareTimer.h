#pragma once

#include <vector>

#include "Schedule.h"

namespace kelvo::bench {

// The keypad's repeat intervals on a plain QTimer of the same kind (Qt::PreciseTimer), set after
// each tick as the keypad sets them, for `holdMs` from now: what Qt and the machine deliver with
// no keypad work and no repaint. The ticks' values are their numbers.
std::vector<ScheduledTick> RunBareTimer(double holdMs);

}  // namespace kelvo::bench
