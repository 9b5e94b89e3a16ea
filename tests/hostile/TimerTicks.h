#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QTimerEvent>

namespace kelvo::hostile {

// One tick to each running timer under `owner`, as the clock would give it.
inline void TickTimers(QObject& owner) {
    for (const QPointer<QTimer> timer : owner.findChildren<QTimer*>()) {
        if (timer && timer->isActive()) {
            QTimerEvent tick(timer->timerId());
            QCoreApplication::sendEvent(timer, &tick);
        }
    }
}

}  // namespace kelvo::hostile
