// The Qt keypad beside Qt's own QDoubleSpinBox, in one process and run on the offscreen platform:
// a digit from its input event to the repainted widget, and the creation of each.
#include <benchmark/benchmark.h>

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTest>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BenchMain.h"
#include "PaintWatch.h"
#include "QtKeypad.h"
#include "Stopwatch.h"
#include "painted/QtFonts.h"

namespace kelvo::bench {
namespace {

constexpr int kScreenWidth = 1024;
QtSession* session = nullptr;

// Repaints per iteration; a run that repainted nothing, or in which the keypad reported an
// error, measured the wrong thing and fails.
class RepaintTally {
  public:
    RepaintTally(benchmark::State& state, PaintWatch& watch)
        : state_(state), watch_(watch), reports_(session->ErrorReports()) {}
    ~RepaintTally() {
        state_.counters["paints"] =
            benchmark::Counter(static_cast<double>(paints_), benchmark::Counter::kAvgIterations);
        state_.SetLabel(painted_);
        if (session->ErrorReports() != reports_) {
            state_.SkipWithError(session->LastErrorReport().c_str());
        } else if (!missed_.empty()) {
            state_.SkipWithError(missed_.c_str());
        }
    }
    RepaintTally(const RepaintTally&) = delete;
    RepaintTally& operator=(const RepaintTally&) = delete;

    // Times the input and everything it leads to: the events it posted are processed, which
    // repaints the shown widget, and with `grab` the widget is then rendered into an image.
    template <class F>
    void Measure(QWidget& widget, bool grab, F&& input) {
        watch_.Reset();
        state_.SetIterationTime(SecondsOf([&] {
            input();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            if (grab) {
                benchmark::DoNotOptimize(widget.grab());
            }
        }));
        if (watch_.Paints() == 0 && missed_.empty()) {
            missed_ = "the input repainted nothing";
        }
        paints_ += static_cast<uint64_t>(watch_.Paints());
        painted_ = watch_.Painted();
    }

  private:
    benchmark::State& state_;
    PaintWatch& watch_;
    int reports_;
    uint64_t paints_ = 0;
    std::string painted_;  // by the last iteration
    std::string missed_;
};

void Settle(QWidget& widget) {
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget)) {
        throw std::runtime_error("the window was never exposed");
    }
    QCoreApplication::processEvents();
}

// A keypad for two decimals and limits 0 to 999, shown, on which "12" has been typed.
struct TypedKeypad {
    TypedKeypad() : keypad(nullptr, std::make_shared<QuietMessages>()) {
        Open(keypad, Variant(int32_t{0}), Variant(int16_t{2}), Variant(0), Variant(999));
        Settle(keypad);
        Touch("Taste1");
        Touch("Taste2");
    }
    // Delete, untimed, back to "12".
    void Back() {
        while (LabelOf(keypad, "Ausgabe").Text() != "12") {
            Touch("TasteDel");
        }
        QCoreApplication::processEvents();
    }
    // The keypad acts on the click once Qt has delivered it.
    void Touch(const char* key) {
        QTest::mouseClick(&keypad, Qt::LeftButton, {}, MiddleOf(keypad, key));
        QCoreApplication::sendPostedEvents();
    }
    KelvoEingabemaskeQt keypad;
};

// Digit 7 after "12", given to the keypad by `input`; delete takes it back untimed.
template <class Input>
void SevenAfterTwelve(benchmark::State& state, Input input) {
    const bool grab = state.range(0) != 0;
    TypedKeypad k;
    PaintWatch watch(k.keypad);
    RepaintTally tally(state, watch);
    for (auto _ : state) {
        tally.Measure(k.keypad, grab, [&] { input(k); });
        k.Back();
    }
}

// Touched: the road of one key press, with the key's own press and release.
void KeypadDigit(benchmark::State& state) {
    SevenAfterTwelve(state, [](TypedKeypad& k) { k.Touch("Taste7"); });
}
BENCHMARK(KeypadDigit)->ArgName("grab")->Arg(0)->Arg(1)->UseManualTime();

// From the physical keyboard: it reaches the keypad's OK key, which holds the keypad's focus, as a
// typed digit reaches the spin box, and no key is drawn pressed.
void KeypadKey(benchmark::State& state) {
    SevenAfterTwelve(state, [](TypedKeypad& k) { QTest::keyClick(&k.keypad, Qt::Key_7); });
}
BENCHMARK(KeypadKey)->ArgName("grab")->Arg(0)->Arg(1)->UseManualTime();

// What Qt spends on the touch of a plain QPushButton of the keypad's digit key's size and font,
// which draws itself pressed and released: the share of a keypad touch that any button has.
void ButtonTouch(benchmark::State& state) {
    TypedKeypad k;
    const painted::PaintedKey& seven = KeyOf(k.keypad, "Taste7");
    QWidget window;
    window.resize(k.keypad.size());
    QPushButton button(QString::fromStdString(seven.Text()), &window);
    button.setObjectName("QPushButton");
    button.setGeometry(qt::ToQRect(seven.Place()));
    button.setFont(qt::ToQFont(seven.ShownFont()));
    Settle(window);
    PaintWatch watch(window);
    RepaintTally tally(state, watch);
    for (auto _ : state) {
        tally.Measure(window, false, [&] { QTest::mouseClick(&button, Qt::LeftButton); });
    }
}
BENCHMARK(ButtonTouch)->UseManualTime();

// Digit 7 typed after "12" into a spin box of the same decimals and range; Backspace takes it
// back untimed.
void SpinBoxDigit(benchmark::State& state) {
    const bool grab = state.range(0) != 0;
    QDoubleSpinBox box;
    box.setDecimals(2);
    box.setRange(0, 999);
    Settle(box);
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, "12");
    PaintWatch watch(box);
    RepaintTally tally(state, watch);
    for (auto _ : state) {
        tally.Measure(box, grab, [&] { QTest::keyClick(&box, Qt::Key_7); });
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCoreApplication::processEvents();
    }
    if (box.text() != "12") {
        state.SkipWithError("the spin box did not come back to 12");
    }
}
BENCHMARK(SpinBoxDigit)->ArgName("grab")->Arg(0)->Arg(1)->UseManualTime();

// Creation of the keypad at 1024 with its pictures read from the assets; with `grab` also its
// first picture. Deleting it is not timed.
void KeypadCreation(benchmark::State& state) {
    const bool grab = state.range(0) != 0;
    const int reports = session->ErrorReports();
    const auto messages = std::make_shared<QuietMessages>();
    for (auto _ : state) {
        std::unique_ptr<KelvoEingabemaskeQt> keypad;
        state.SetIterationTime(SecondsOf([&] {
            keypad = std::make_unique<KelvoEingabemaskeQt>(nullptr, messages);
            if (grab) {
                benchmark::DoNotOptimize(keypad->grab());
            }
        }));
        keypad.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (session->ErrorReports() != reports) {
        state.SkipWithError(session->LastErrorReport().c_str());
    }
}
BENCHMARK(KeypadCreation)->ArgName("grab")->Arg(0)->Arg(1)->UseManualTime();

void SpinBoxCreation(benchmark::State& state) {
    const bool grab = state.range(0) != 0;
    for (auto _ : state) {
        std::unique_ptr<QDoubleSpinBox> box;
        state.SetIterationTime(SecondsOf([&] {
            box = std::make_unique<QDoubleSpinBox>();
            box->setDecimals(2);
            box->setRange(0, 999);
            if (grab) {
                benchmark::DoNotOptimize(box->grab());
            }
        }));
        box.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(SpinBoxCreation)->ArgName("grab")->Arg(0)->Arg(1)->UseManualTime();

// The console report, and then each keypad figure over its spin box figure.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
    }

    // Each keypad figure over the spin box figure of the same kind and arguments.
    void PrintRatios(std::ostream& out) const {
        static const std::vector<std::pair<std::string, std::string>> kPairs = {
            {"KeypadDigit", "SpinBoxDigit"},
            {"KeypadKey", "SpinBoxDigit"},
            {"KeypadCreation", "SpinBoxCreation"}};
        for (const auto& [keypad, box] : kPairs) {
            for (const auto& [name, time] : times_) {
                if (name.rfind(keypad + "/", 0) != 0) {
                    continue;
                }
                const std::string other = box + name.substr(keypad.size());
                const auto it = times_.find(other);
                if (it != times_.end() && it->second > 0) {
                    out << "ratio " << name << " / " << other << " = " << time / it->second << "\n";
                }
            }
        }
    }

  private:
    std::map<std::string, double> times_;
};

}  // namespace
}  // namespace kelvo::bench

int main(int argc, char** argv) {
    kelvo::bench::QtSession qt(argc, argv, kelvo::bench::kScreenWidth);
    kelvo::bench::session = &qt;
    kelvo::bench::RatioReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    const int failed = kelvo::bench::RunBenchmarks(argc, argv, &reporter);
    if (failed == 0) {
        reporter.PrintRatios(std::cout);
    }
    return failed;
}
