// What the keypad itself costs on the in-memory back end: time per operation, and the child
// property writes that changed a value (the back end counts only those).
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchMain.h"
#include "BenchServices.h"
#include "CoreKeypad.h"
#include "Stopwatch.h"

namespace kelvo::bench {
namespace {

constexpr int kScreenWidth = 1024;

// Reports the writes per iteration, and fails the run when the keypad reported an error: a
// failing step would measure the wrong road.
class Tally {
  public:
    explicit Tally(benchmark::State& state) : state_(state), reports_(ErrorReports()) {}
    ~Tally() {
        state_.counters["writes"] =
            benchmark::Counter(static_cast<double>(writes_), benchmark::Counter::kAvgIterations);
        if (ErrorReports() != reports_) {
            state_.SkipWithError(LastErrorReport().c_str());
        }
    }
    Tally(const Tally&) = delete;
    Tally& operator=(const Tally&) = delete;

    // Times the work and counts what it wrote.
    template <class F>
    void Measure(const headless::HeadlessBackend& window, F&& work) {
        const uint64_t before = window.ChildWrites();
        state_.SetIterationTime(SecondsOf(std::forward<F>(work)));
        writes_ += window.ChildWrites() - before;
    }

  private:
    benchmark::State& state_;
    int reports_;
    uint64_t writes_ = 0;
};

// Digit 7 after "12" on a field of two decimals and limits 0 to 999, the road of one key press:
// Tasten0bis9, UmVal, TastenAnzeigen. Delete takes the text back to "12" untimed.
void DigitKey(benchmark::State& state) {
    CoreKeypad k;
    k.Open(Variant(int32_t{0}), Variant(int16_t{2}), Variant(0), Variant(999));
    k.Type("12");
    auto& seven = k.Key("Taste7");
    Tally tally(state);
    for (auto _ : state) {
        tally.Measure(*k.window, [&] { seven.Down(); });
        while (k.Display() != "12") {
            k.Key("TasteDel").Down();
        }
    }
}
BENCHMARK(DigitKey)->UseManualTime();

// A tick of the held +1 in its 2 ms phase (a field of 0 to 1,000,000 without decimals). Every
// few hundred ticks the hold starts afresh, untimed, before the step grows large.
void TimerTick(benchmark::State& state) {
    CoreKeypad k;
    k.Open(Variant(int32_t{0}), Variant(int16_t{0}), Variant(0), Variant(1000000));
    auto& timer = *k.window->TimerChild();
    auto holdAfresh = [&] {
        k.Key("Plus1").Up();
        k.keypad->SetStart(true);
        k.Key("Plus1").Down();
        k.platform.Clock().Advance(2000);
    };
    holdAfresh();
    int ticks = 0;
    Tally tally(state);
    for (auto _ : state) {
        tally.Measure(*k.window, [&] { timer.Tick(); });
        if (++ticks % 300 == 0) {
            holdAfresh();
        }
    }
}
BENCHMARK(TimerTick)->UseManualTime();

// Start True on an open keypad: again with nothing changed since (0), or after the operator
// typed a digit (1), which activation takes back.
void StartTrue(benchmark::State& state) {
    const bool typed = state.range(0) != 0;
    CoreKeypad k;
    k.Open(Variant(int32_t{1250}), Variant(int16_t{2}), Variant(0), Variant(999));
    Tally tally(state);
    for (auto _ : state) {
        if (typed) {
            k.Type("5");
        }
        tally.Measure(*k.window, [&] { k.keypad->SetStart(true); });
    }
}
BENCHMARK(StartTrue)->ArgName("typed")->Arg(0)->Arg(1)->UseManualTime();

// One whole entry: bind, Start True, "12,5" and OK, which writes 1250 into the field.
void FullEntry(benchmark::State& state) {
    CoreKeypad k;
    k.Open(Variant(int32_t{0}), Variant(int16_t{2}), Variant(0), Variant(999));
    k.Touch("ESC");
    const auto field = k.field;
    Tally tally(state);
    for (auto _ : state) {
        tally.Measure(*k.window, [&] {
            k.keypad->SetVariable(field);
            k.keypad->SetStart(true);
            k.Type("12,5");
            k.Touch("TasteOk");
        });
    }
    if (k.keypad->Variable() || field->Get("Value").AsI4() != 1250) {
        state.SkipWithError("the entry did not commit 1250");
    }
}
BENCHMARK(FullEntry)->UseManualTime();

// Creation of the keypad: children, layout, pictures (the in-memory loader reads no file).
// Each keypad is made on a platform of its own and dropped untimed.
void Creation(benchmark::State& state) {
    Tally tally(state);
    for (auto _ : state) {
        headless::HeadlessPlatform platform;
        const auto window = platform.CreateBackend();
        std::unique_ptr<KelvoEingabemaske> keypad;
        tally.Measure(*window, [&] { keypad = std::make_unique<KelvoEingabemaske>(window); });
        keypad.reset();
    }
}
BENCHMARK(Creation)->UseManualTime();

}  // namespace
}  // namespace kelvo::bench

int main(int argc, char** argv) {
    kelvo::bench::RegisterCoreServices(kelvo::bench::kScreenWidth);
    return kelvo::bench::RunBenchmarks(argc, argv);
}
