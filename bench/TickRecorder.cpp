#include "TickRecorder.h"

#include <QEvent>
#include <algorithm>

namespace kelvo::bench {

TickRecorder::TickRecorder(QTimer& timer, const QElapsedTimer& clock, std::function<double()> value)
    : QObject(&timer), clock_(clock), value_(std::move(value)) {
    ticks_.reserve(4096);
    timer.installEventFilter(this);
    connect(&timer, &QTimer::timeout, this, &TickRecorder::Ticked);
}

bool TickRecorder::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Timer) {
        due_ = clock_.nsecsElapsed();
    }
    return false;
}

void TickRecorder::Ticked() {
    const qint64 now = clock_.nsecsElapsed();
    const qint64 came = due_ >= 0 ? due_ : now;
    handlerNs_ += now - came;
    maxHandlerNs_ = std::max(maxHandlerNs_, now - came);
    ticks_.push_back(
        {static_cast<int>(ticks_.size()) + 1, static_cast<double>(came) / 1e6, value_()});
    due_ = -1;
}

double TickRecorder::MeanHandlerMs() const {
    return ticks_.empty() ? 0 : static_cast<double>(handlerNs_) / 1e6 / ticks_.size();
}

}  // namespace kelvo::bench
