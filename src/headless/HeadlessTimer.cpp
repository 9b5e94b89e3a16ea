#include "headless/HeadlessTimer.h"

#include "platform/Deliver.h"

#include <algorithm>

namespace kelvo::headless {

HeadlessTimer::HeadlessTimer(const ChildDesign& design, VirtualClock& clock)
    : clock_(clock),
      enabled_(design.enabled),
      interval_(design.timerInterval),
      since_(clock.Now()) {}

bool HeadlessTimer::Enabled() const {
    faults_.Check("Enabled", Access::Get);
    return enabled_;
}

void HeadlessTimer::SetEnabled(bool enabled) {
    faults_.Check("Enabled", Access::Set);
    // Enabling a running timer keeps its period.
    if (enabled && !enabled_) {
        since_ = clock_.Now();
    }
    enabled_ = enabled;
}

int32_t HeadlessTimer::Interval() const {
    faults_.Check("Interval", Access::Get);
    return interval_;
}

void HeadlessTimer::SetInterval(int32_t milliseconds) {
    faults_.Check("Interval", Access::Set);
    interval_ = milliseconds;
    since_ = clock_.Now();
}

int64_t HeadlessTimer::Due() const {
    if (!enabled_ || interval_ <= 0) {
        return -1;
    }
    return since_ + interval_;
}

void HeadlessTimer::Tick() {
    // The handler may end the control that owns this timer; both live until the tick is done.
    auto self = shared_from_this();
    since_ = clock_.Now();
    Deliver(tick_);
}

void VirtualClock::Advance(int64_t milliseconds) {
    const int64_t target = now_ + milliseconds;
    for (;;) {
        std::shared_ptr<HeadlessTimer> next;
        int64_t due = -1;
        for (const auto& weak : timers_) {
            auto timer = weak.lock();
            if (!timer) {
                continue;
            }
            const int64_t d = timer->Due();
            if (d >= 0 && d <= target && (due < 0 || d < due)) {
                due = d;
                next = timer;
            }
        }
        if (!next) {
            break;
        }
        now_ = std::max(now_, due);
        next->Tick();
    }
    now_ = target;
    std::erase_if(timers_, [](const auto& weak) { return weak.expired(); });
}

}  // namespace kelvo::headless
