#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "headless/Faults.h"
#include "platform/Design.h"
#include "platform/Export.h"
#include "platform/Widgets.h"

namespace kelvo::headless {

class VirtualClock;

// A timer on the virtual clock. It is due one interval after it was enabled, after its interval was
// last set, or after its last tick, whichever came last.
class KELVO_EXPORT HeadlessTimer : public Timer,
                                   public std::enable_shared_from_this<HeadlessTimer> {
  public:
    HeadlessTimer(const ChildDesign& design, VirtualClock& clock);

    bool Enabled() const override;
    void SetEnabled(bool enabled) override;
    int32_t Interval() const override;
    void SetInterval(int32_t milliseconds) override;
    void SetHandler(std::function<void()> tick) override { tick_ = std::move(tick); }

    bool StoredEnabled() const { return enabled_; }
    int32_t StoredInterval() const { return interval_; }
    Faults& Injected() { return faults_; }

    // The clock time at which the next tick falls due, or -1 when the timer does not tick.
    int64_t Due() const;
    // Delivers one tick now, whether or not the timer is enabled; it counts as the last tick.
    void Tick();

  private:
    VirtualClock& clock_;
    bool enabled_;
    int32_t interval_;
    int64_t since_ = 0;
    std::function<void()> tick_;
    kelvo::headless::Faults faults_;
};

// Virtual time in milliseconds. Advancing it delivers every tick that falls due, in time order,
// timers due at the same moment in the order they were created.
class KELVO_EXPORT VirtualClock {
  public:
    int64_t Now() const { return now_; }
    void Advance(int64_t milliseconds);
    void Register(const std::shared_ptr<HeadlessTimer>& timer) { timers_.push_back(timer); }

  private:
    int64_t now_ = 0;
    std::vector<std::weak_ptr<HeadlessTimer>> timers_;
};

}  // namespace kelvo::headless
