// The held +1 on the real Qt timer against its repeat schedule: +1 pressed on a field of 0 to
// 1,000,000 without decimals and released after the hold (3 s unless --hold-ms says otherwise).
// Prints the figures with the nominal ones beside them, and what a 15.6 ms timer would give.
// Fails only when the keypad does not work (no tick, an error report), never on a figure.
#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <string>

#include "Fidelity.h"
#include "PaintWatch.h"
#include "QtKeypad.h"
#include "TickRecorder.h"
#include "control/Eingabemaske.h"

namespace {

using namespace kelvo;
using namespace kelvo::bench;

constexpr double kLimit = 1000000;
constexpr double kCoarseTimerMs = 15.6;

double HoldFrom(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--hold-ms") == 0) {
            return std::stod(argv[i + 1]);
        }
    }
    return 3000;
}

void Row(const char* what, double measured, double nominal, const char* unit) {
    std::printf("%-34s %12.3f %s   nominal %12.3f %s\n", what, measured, unit, nominal, unit);
}

void Report(const Fidelity& measured, const Fidelity& nominal, const Fidelity& coarse) {
    std::printf("%-34s %12d        nominal %12d\n", "ticks", measured.ticks, nominal.ticks);
    if (measured.tick11Ms >= 0) {
        Row("tick 11 at", measured.tick11Ms, nominal.tick11Ms, "ms");
        std::printf("%-34s %12.3f ms   (goal: within 20 ms)\n", "tick 11 late by",
                    measured.tick11LateMs);
    }
    if (measured.fastPhaseRate >= 0) {
        Row("rate after tick 11", measured.fastPhaseRate, nominal.fastPhaseRate, "/s");
        std::printf("%-34s %12.1f %%    (goal: at least 90 %%)\n", "  of the nominal rate",
                    100 * measured.fastPhaseRate / nominal.fastPhaseRate);
    }
    Row("value at the release", measured.value, nominal.value, "  ");
    std::printf("%-34s %12.3f %%\n", "  of the nominal value",
                100 * measured.value / nominal.value);
    std::printf(
        "a %.1f ms system timer would give: tick 11 at %.1f ms, %.1f ticks/s after it, "
        "%d ticks, value %.0f\n",
        kCoarseTimerMs, coarse.tick11Ms, coarse.fastPhaseRate, coarse.ticks, coarse.value);
}

// Ticks 1 to 11, each restarted by the one before: where the lateness of tick 11 builds up.
void SlowStart(const std::vector<ScheduledTick>& measured,
               const std::vector<ScheduledTick>& nominal) {
    std::printf("tick  nominal ms   measured ms   late ms   late since the tick before\n");
    double before = 0;
    for (size_t i = 0; i < 11 && i < measured.size() && i < nominal.size(); ++i) {
        const double late = measured[i].timeMs - nominal[i].timeMs;
        std::printf("%4d %11.0f %13.3f %9.3f %9.3f\n", measured[i].number, nominal[i].timeMs,
                    measured[i].timeMs, late, late - before);
        before = late;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const double hold = HoldFrom(argc, argv);
    QtSession session(argc, argv, 1024);
    KelvoEingabemaskeQt keypad(nullptr, std::make_shared<QuietMessages>());
    Open(keypad, Variant(int32_t{0}), Variant(int16_t{0}), Variant(0), Variant(kLimit));
    keypad.show();
    if (!QTest::qWaitForWindowExposed(&keypad)) {
        std::fprintf(stderr, "the keypad was never exposed\n");
        return 1;
    }
    auto* timer = keypad.findChild<QTimer*>("Zaehlintervall");
    if (!timer) {
        std::fprintf(stderr, "the keypad has no timer Zaehlintervall\n");
        return 1;
    }
    QPushButton& plus = KeyOf(keypad, "Plus1");

    QElapsedTimer clock;
    TickRecorder recorder(*timer, clock, [&keypad] { return keypad.maske().State().Wert; });
    PaintWatch paints(keypad);
    QEventLoop loop;
    double released = 0;
    clock.start();
    session.MeasureEvents(true);
    QTimer::singleShot(static_cast<int>(hold), Qt::PreciseTimer, &loop, [&] {
        released = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        QTest::mouseRelease(&plus, Qt::LeftButton);
        loop.quit();
    });
    QTest::mousePress(&plus, Qt::LeftButton);
    loop.exec();
    session.MeasureEvents(false);

    const auto& ticks = recorder.Ticks();
    const Fidelity measured = Summarise(ticks);
    const auto schedule = HeldPlusOne({.lengthMs = hold, .limit = kLimit});
    const Fidelity nominal = Summarise(schedule);
    const Fidelity coarse =
        Summarise(HeldPlusOne({.lengthMs = hold, .limit = kLimit, .timerStepMs = kCoarseTimerMs}));

    std::printf(
        "held +1 for %.0f ms (released at %.3f ms) on a field of 0 to 1000000, "
        "no decimals; timer type %s, event dispatcher %s\n",
        hold, released, timer->timerType() == Qt::PreciseTimer ? "Qt::PreciseTimer" : "not precise",
        QAbstractEventDispatcher::instance()->metaObject()->className());
    Report(measured, nominal, coarse);
    SlowStart(ticks, schedule);
    std::printf("%-34s %12.3f ms mean, %.3f ms max\n", "keypad's tick handler",
                recorder.MeanHandlerMs(), recorder.MaxHandlerMs());
    const double timers = session.EventMs(QEvent::Timer);
    const double repaints = session.EventMs(QEvent::UpdateRequest);
    std::printf(
        "%-34s %12.1f %% of the hold: timer events %.1f ms, repaints %.1f ms (%d widget "
        "paints), other events %.1f ms\n",
        "event loop busy", 100 * session.EventMs() / hold, timers, repaints, paints.Paints(),
        session.EventMs() - timers - repaints);

    if (session.ErrorReports() != 0) {
        std::fprintf(stderr, "error report: %s\n", session.LastErrorReport().c_str());
        return 1;
    }
    if (ticks.empty()) {
        std::fprintf(stderr, "the held key never ticked\n");
        return 1;
    }
    return 0;
}
