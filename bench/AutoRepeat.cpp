// The held +1 on the real Qt timer against its repeat schedule: +1 pressed on a field of 0 to
// 1,000,000 without decimals and released after the hold (3 s unless --hold-ms says otherwise),
// on the shown keypad (or, with --hidden, on one that is never shown and so never repaints).
// Prints the figures with the nominal ones beside them, and what a 15.6 ms timer would give.
// Fails only when the keypad does not work (no tick, an error report), never on a figure.
#include <QAbstractEventDispatcher>
#include <QCommandLineParser>
#include <QEventLoop>
#include <QTest>
#include <cstdio>
#include <string>

#include "BareTimer.h"
#include "Fidelity.h"
#include "PaintWatch.h"
#include "QtKeypad.h"
#include "TickRecorder.h"
#include "control/Kern.h"

namespace {

using namespace kelvo;
using namespace kelvo::bench;

constexpr double kLimit = 1000000;
constexpr double kCoarseTimerMs = 15.6;

void Row(const char* what, double measured, double nominal, const char* unit) {
    std::printf("%-34s %12.3f %s   nominal %12.3f %s\n", what, measured, unit, nominal, unit);
}

void Report(const Fidelity& measured, const Fidelity& nominal, const Fidelity& bare,
            const Fidelity& coarse) {
    std::printf("%-34s %12d        nominal %12d\n", "ticks", measured.ticks, nominal.ticks);
    if (measured.tick11Ms >= 0) {
        Row("tick 11 at", measured.tick11Ms, nominal.tick11Ms, "ms");
        std::printf("%-34s %12.3f ms   (goal: within 20 ms)\n", "tick 11 late by",
                    measured.tick11LateMs);
        std::printf("%-34s %12.3f ms\n", "  a bare QTimer: late by", bare.tick11LateMs);
    }
    if (measured.fastPhaseRate >= 0) {
        Row("rate after tick 11", measured.fastPhaseRate, nominal.fastPhaseRate, "/s");
        std::printf("%-34s %12.1f %%    (goal: at least 90 %%)\n", "  of the nominal rate",
                    100 * measured.fastPhaseRate / nominal.fastPhaseRate);
        std::printf("%-34s %12.3f /s\n", "  a bare QTimer", bare.fastPhaseRate);
    }
    Row("value at the release", measured.value, nominal.value, "  ");
    std::printf("%-34s %12.3f %%\n", "  of the nominal value",
                100 * measured.value / nominal.value);
    std::printf("a %.1f ms system timer would give: %d ticks, value %.0f", kCoarseTimerMs,
                coarse.ticks, coarse.value);
    if (coarse.fastPhaseRate >= 0) {
        std::printf(", tick 11 at %.1f ms, %.1f ticks/s after it", coarse.tick11Ms,
                    coarse.fastPhaseRate);
    }
    std::printf("\n");
}

// Ticks 1 to 11, each restarted by the one before: where the lateness of tick 11 builds up, on
// the keypad and on a bare QTimer.
void SlowStart(const std::vector<ScheduledTick>& keypad, const std::vector<ScheduledTick>& bare,
               const std::vector<ScheduledTick>& nominal) {
    std::printf("tick  nominal ms   keypad ms   late ms   added   bare QTimer late ms   added\n");
    double keypadBefore = 0;
    double bareBefore = 0;
    for (size_t i = 0; i < 11 && i < keypad.size() && i < bare.size() && i < nominal.size(); ++i) {
        const double keypadLate = keypad[i].timeMs - nominal[i].timeMs;
        const double bareLate = bare[i].timeMs - nominal[i].timeMs;
        std::printf("%4d %11.0f %11.3f %9.3f %7.3f %21.3f %7.3f\n", keypad[i].number,
                    nominal[i].timeMs, keypad[i].timeMs, keypadLate, keypadLate - keypadBefore,
                    bareLate, bareLate - bareBefore);
        keypadBefore = keypadLate;
        bareBefore = bareLate;
    }
}

}  // namespace

int main(int argc, char** argv) {
    QtSession session(argc, argv, 1024);
    QCommandLineParser options;
    options.setApplicationDescription("The held +1 on the Qt timer against its repeat schedule.");
    options.addHelpOption();
    const QCommandLineOption holdOption("hold-ms", "How long +1 is held (default 3000).", "ms",
                                        "3000");
    // Hidden, the keypad steps without repainting: what the repaint after each tick costs.
    const QCommandLineOption hiddenOption("hidden", "Hold +1 on a keypad that is never shown.");
    options.addOptions({holdOption, hiddenOption});
    options.process(*qApp);
    bool holdGiven = false;
    const double hold = options.value(holdOption).toDouble(&holdGiven);
    if (!holdGiven || hold <= 0) {
        std::fprintf(stderr, "--hold-ms needs a positive number of milliseconds\n");
        return 2;
    }
    const bool hidden = options.isSet(hiddenOption);
    KelvoEingabemaskeQt keypad(nullptr, std::make_shared<QuietMessages>());
    Open(keypad, Variant(int32_t{0}), Variant(int16_t{0}), Variant(0), Variant(kLimit));
    if (!hidden) {
        keypad.show();
        if (!QTest::qWaitForWindowExposed(&keypad)) {
            std::fprintf(stderr, "the keypad was never exposed\n");
            return 1;
        }
    }
    auto* timer = keypad.findChild<QTimer*>("Zaehlintervall");
    if (!timer) {
        std::fprintf(stderr, "the keypad has no timer Zaehlintervall\n");
        return 1;
    }
    const QPoint plus = MiddleOf(keypad, "Plus1");

    QElapsedTimer clock;
    TickRecorder recorder(*timer, clock, [&keypad] {
        return KelvoEingabemaske::Kern::Von(keypad.maske()).State().Wert;
    });
    PaintWatch paints(keypad);
    QEventLoop loop;
    double released = 0;
    clock.start();
    session.MeasureEvents(true);
    QTimer::singleShot(static_cast<int>(hold), Qt::PreciseTimer, &loop, [&] {
        released = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        QTest::mouseRelease(&keypad, Qt::LeftButton, {}, plus);
        loop.quit();
    });
    QTest::mousePress(&keypad, Qt::LeftButton, {}, plus);
    loop.exec();
    session.MeasureEvents(false);

    const auto& ticks = recorder.Ticks();
    const Fidelity measured = Summarise(ticks);
    const auto schedule = HeldPlusOne({.lengthMs = hold, .limit = kLimit});
    const Fidelity nominal = Summarise(schedule);
    const Fidelity coarse =
        Summarise(HeldPlusOne({.lengthMs = hold, .limit = kLimit, .timerStepMs = kCoarseTimerMs}));

    std::printf(
        "held +1 for %.0f ms (released at %.3f ms) on a %s keypad, field of 0 to 1000000, "
        "no decimals; timer type %s, event dispatcher %s\n",
        hold, released, hidden ? "hidden" : "shown",
        timer->timerType() == Qt::PreciseTimer ? "Qt::PreciseTimer" : "not precise",
        QAbstractEventDispatcher::instance()->metaObject()->className());
    const auto bareTicks = RunBareTimer(hold);
    const Fidelity bare = Summarise(bareTicks);
    Report(measured, nominal, bare, coarse);
    SlowStart(ticks, bareTicks, schedule);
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
