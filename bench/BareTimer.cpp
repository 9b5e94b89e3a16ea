#include "BareTimer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

namespace kelvo::bench {

std::vector<ScheduledTick> RunBareTimer(double holdMs) {
    std::vector<ScheduledTick> ticks;
    ticks.reserve(4096);
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QElapsedTimer clock;
    int interval = 1;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const int number = static_cast<int>(ticks.size()) + 1;
        ticks.push_back(
            {number, static_cast<double>(clock.nsecsElapsed()) / 1e6, static_cast<double>(number)});
        if (interval == 1) {
            interval = 1001;
        } else if (interval > 2) {
            interval = static_cast<int>(std::nearbyint(interval / 2.0));
        } else {
            return;
        }
        timer.start(interval);
    });
    QTimer::singleShot(static_cast<int>(holdMs), Qt::PreciseTimer, &loop, [&] {
        timer.stop();
        loop.quit();
    });
    clock.start();
    timer.start(interval);
    loop.exec();
    return ticks;
}

}  // namespace kelvo::bench
