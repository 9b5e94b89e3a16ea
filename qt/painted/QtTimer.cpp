#include "painted/QtTimer.h"

#include "platform/Deliver.h"

namespace kelvo::qt {

QtTimer::QtTimer(QObject& window, const ChildDesign& design)
    : timer_(new QTimer(&window)), enabled_(design.enabled), interval_(design.timerInterval) {
    timer_->setObjectName(QString::fromStdString(design.name));
    timer_->setTimerType(Qt::PreciseTimer);
    // The tick may end the keypad and this timer with it.
    QObject::connect(timer_, &QTimer::timeout, timer_, [tick = tick_] { Deliver(*tick); });
    Restart();
}

QtTimer::~QtTimer() {
    *tick_ = {};
    if (timer_) {
        timer_->stop();
    }
}

void QtTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    Restart();
}

// Setting the interval starts the countdown afresh, even to the same value, as the platform's
// timer does.
void QtTimer::SetInterval(int32_t milliseconds) {
    interval_ = milliseconds;
    Restart();
}

void QtTimer::Restart() {
    if (!timer_) {
        return;
    }
    if (enabled_ && interval_ > 0) {
        timer_->start(interval_);
    } else {
        timer_->stop();
    }
}

}  // namespace kelvo::qt
