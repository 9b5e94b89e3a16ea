#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

#include "Schedule.h"

namespace kelvo::bench {

// Records every tick of a timer from the outside: when it came on a monotonic clock, the value
// the keypad shows after it, and how long the keypad's own handler took. It listens after the
// keypad's handler, so the value is that tick's.
class TickRecorder : public QObject {
  public:
    TickRecorder(QTimer& timer, const QElapsedTimer& clock, std::function<double()> value);

    const std::vector<ScheduledTick>& Ticks() const { return ticks_; }
    // The handler's time per tick, in milliseconds.
    double MeanHandlerMs() const;
    double MaxHandlerMs() const { return maxHandlerNs_ / 1e6; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Ticked();

    const QElapsedTimer& clock_;
    std::function<double()> value_;
    std::vector<ScheduledTick> ticks_;
    qint64 due_ = -1;  // when the timer event of the tick being delivered arrived
    qint64 handlerNs_ = 0;
    qint64 maxHandlerNs_ = 0;
};

}  // namespace kelvo::bench
