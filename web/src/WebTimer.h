#pragma once

#include <functional>

#include "platform/Widgets.h"

namespace kelvo::web {

// A millisecond timer on the browser's own timers (setInterval), ticking while it is enabled and
// its interval is above 0; a new interval starts it afresh, as the other back ends' timers do.
class WebTimer : public Timer {
  public:
    WebTimer() = default;
    ~WebTimer() override;
    WebTimer(const WebTimer&) = delete;
    WebTimer& operator=(const WebTimer&) = delete;

    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override;
    int32_t Interval() const override { return interval_; }
    void SetInterval(int32_t milliseconds) override;
    void SetHandler(std::function<void()> tick) override { tick_ = std::move(tick); }

  private:
    static void Tick(void* timer);
    void Restart();

    bool enabled_ = false;
    int32_t interval_ = 0;
    long running_ = 0;  // the browser's id of the running interval, 0 for none
    std::function<void()> tick_;
};

}  // namespace kelvo::web
