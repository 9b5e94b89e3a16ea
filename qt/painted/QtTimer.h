#pragma once

#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/Design.h"
#include "platform/Widgets.h"

namespace kelvo::qt {

// A millisecond timer that runs while it is enabled and its interval is above 0.
class QtTimer : public Timer {
  public:
    QtTimer(QObject& window, const ChildDesign& design);
    ~QtTimer() override;
    QtTimer(const QtTimer&) = delete;
    QtTimer& operator=(const QtTimer&) = delete;

    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override;
    int32_t Interval() const override { return interval_; }
    void SetInterval(int32_t milliseconds) override;
    void SetHandler(std::function<void()> tick) override { *tick_ = std::move(tick); }

  private:
    // Starts the countdown afresh, or stops the timer when it must not run.
    void Restart();

    QPointer<QTimer> timer_;
    std::shared_ptr<std::function<void()>> tick_ = std::make_shared<std::function<void()>>();
    bool enabled_;
    int32_t interval_;
};

}  // namespace kelvo::qt
