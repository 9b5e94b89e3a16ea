#include "Fidelity.h"

namespace kelvo::bench {

Fidelity Summarise(const std::vector<ScheduledTick>& ticks) {
    Fidelity f;
    f.ticks = static_cast<int>(ticks.size());
    f.value = ValueAtRelease(ticks);
    if (ticks.size() >= 11) {
        f.tick11Ms = ticks[10].timeMs;
        f.tick11LateMs = f.tick11Ms - kTick11Ms;
    }
    if (ticks.size() >= 12) {
        const double span = ticks.back().timeMs - f.tick11Ms;
        f.fastPhaseRate = span > 0 ? (f.ticks - 11) * 1000.0 / span : -1;
    }
    return f;
}

}  // namespace kelvo::bench
