// What the keypad itself costs on the in-memory back end: time per operation, and the child
// property writes that changed a value (the back end counts only those).
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <memory>
#include <string>
#include <utility>

#include "BenchMain.h"
#include "BenchServices.h"
#include "CoreKeypad.h"
#include "Meter.h"
#include "Stopwatch.h"

namespace kelvo::bench {
namespace {

constexpr int kScreenWidth = 1024;

// Under callgrind every benchmark runs this many iterations, however fast the machine or its
// emulator is, so that each architecture's count is an average over the same intervals.
constexpr benchmark::IterationCount kCountedIterations = 1000;

void CountedUnderCallgrind(benchmark::internal::Benchmark* benchmark) {
    if (UnderValgrind()) {
        benchmark->Iterations(kCountedIterations);
    }
}

// Reports the writes per iteration, and fails the run when the keypad reported an error: a
// failing step would measure the wrong road. Under callgrind (--collect-atstart=no) it collects
// instructions inside the timed work only, and dumps them under the benchmark's name.
class Tally {
  public:
    Tally(benchmark::State& state, std::string name)
        : state_(state), name_(std::move(name)), reports_(ErrorReports()) {}
    ~Tally() {
        CALLGRIND_DUMP_STATS_AT(name_.c_str());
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
        state_.SetIterationTime(SecondsOf([&] {
            CALLGRIND_TOGGLE_COLLECT;
            std::forward<F>(work)();
            CALLGRIND_TOGGLE_COLLECT;
        }));
        writes_ += window.ChildWrites() - before;
    }

  private:
    benchmark::State& state_;
    std::string name_;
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
    Tally tally(state, "DigitKey");
    for (auto _ : state) {
        tally.Measure(*k.window, [&] { seven.Down(); });
        while (k.Display() != "12") {
            k.Key("TasteDel").Down();
        }
    }
}
BENCHMARK(DigitKey)->UseManualTime()->Apply(CountedUnderCallgrind);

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
    Tally tally(state, "TimerTick");
    for (auto _ : state) {
        tally.Measure(*k.window, [&] { timer.Tick(); });
        if (++ticks % 300 == 0) {
            holdAfresh();
        }
    }
}
BENCHMARK(TimerTick)->UseManualTime()->Apply(CountedUnderCallgrind);

// Start True on an open keypad: again with nothing changed since (0), or after the operator
// typed a digit (1), which activation takes back.
void StartTrue(benchmark::State& state) {
    const bool typed = state.range(0) != 0;
    CoreKeypad k;
    k.Open(Variant(int32_t{1250}), Variant(int16_t{2}), Variant(0), Variant(999));
    Tally tally(state, "StartTrue/typed:" + std::to_string(state.range(0)));
    for (auto _ : state) {
        if (typed) {
            k.Type("5");
        }
        tally.Measure(*k.window, [&] { k.keypad->SetStart(true); });
    }
}
BENCHMARK(StartTrue)->ArgName("typed")->Arg(0)->Arg(1)->UseManualTime()->Apply(
    CountedUnderCallgrind);

// One whole entry: bind, Start True, "12,5" and OK, which writes 1250 into the field.
void FullEntry(benchmark::State& state) {
    CoreKeypad k;
    k.Open(Variant(int32_t{0}), Variant(int16_t{2}), Variant(0), Variant(999));
    k.Touch("ESC");
    const auto field = k.field;
    Tally tally(state, "FullEntry");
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
BENCHMARK(FullEntry)->UseManualTime()->Apply(CountedUnderCallgrind);

// Creation of the keypad: children, layout, pictures (the in-memory loader reads no file).
// Each keypad is made on a platform of its own and dropped untimed.
void Creation(benchmark::State& state) {
    Tally tally(state, "Creation");
    for (auto _ : state) {
        headless::HeadlessPlatform platform;
        const auto window = platform.CreateBackend();
        std::unique_ptr<KelvoEingabemaske> keypad;
        tally.Measure(*window, [&] { keypad = std::make_unique<KelvoEingabemaske>(window); });
        keypad.reset();
    }
}
BENCHMARK(Creation)->UseManualTime()->Apply(CountedUnderCallgrind);

}  // namespace
}  // namespace kelvo::bench

int main(int argc, char** argv) {
    kelvo::bench::RegisterCoreServices(kelvo::bench::kScreenWidth);
    return kelvo::bench::RunBenchmarks(argc, argv);
}
