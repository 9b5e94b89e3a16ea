// The Qt keypad beside its peers in one process, on whatever platform QT_QPA_PLATFORM names:
// Qt's own QDoubleSpinBox, the reference its goals are set against, and a keypad made by hand of
// 17 QPushButtons and 2 QLabels. All input goes through the window system at the pixel under the
// key, as a finger or a keyboard gives it, and each time runs to the repainted widget.
#include <benchmark/benchmark.h>

#include <QDoubleSpinBox>
#include <QTest>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "HandKeypad.h"
#include "QtKeypad.h"
#include "Stopwatch.h"
#include "control/Kern.h"

namespace kelvo::bench {
namespace {

constexpr int kScreenWidth = 1024;
constexpr int kMargin = 10;
QtSession* session = nullptr;

// Counts the paint events of one widget and everything on it, whatever is made on it later.
class Paints : public QObject {
  public:
    explicit Paints(const QWidget& root) : root_(&root) { qApp->installEventFilter(this); }
    int Count() const { return count_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget == root_ || root_->isAncestorOf(widget)) {
                ++count_;
            }
        }
        return false;
    }

  private:
    const QWidget* root_;
    int count_ = 0;
};

// What the posted events lead to: the shown widget repainted and put on the screen.
void ToPainted() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A top-level host window with one widget in it, shown and active.
class Host {
  public:
    explicit Host(std::function<QWidget*(QWidget*)> make) {
        widget_ = make(&window_);
        widget_->move(kMargin, kMargin);
        window_.resize(widget_->sizeHint().expandedTo(widget_->size()) +
                       QSize(2 * kMargin, 2 * kMargin));
        window_.show();
        window_.activateWindow();
        if (!QTest::qWaitForWindowExposed(&window_) || !QTest::qWaitForWindowActive(&window_)) {
            throw std::runtime_error("the host window was never shown and active");
        }
        ToPainted();
    }
    QWidget& Window() { return window_; }
    QWindow* Handle() { return window_.windowHandle(); }
    // A point of the widget in the window's pixels.
    QPoint At(QPoint inWidget) const { return inWidget + QPoint(kMargin, kMargin); }

  private:
    QWidget window_;
    QWidget* widget_ = nullptr;
};

void Press(Host& host, QPoint at) {
    QTest::mousePress(host.Handle(), Qt::LeftButton, {}, at);
}
void Release(Host& host, QPoint at) {
    QTest::mouseRelease(host.Handle(), Qt::LeftButton, {}, at);
}
void Tap(Host& host, QPoint at) {
    Press(host, at);
    Release(host, at);
    ToPainted();
}

// Times the input to the repainted widget; an input that painted nothing measured nothing.
template <class F>
void Measure(benchmark::State& state, const Paints& paints, F&& input) {
    const int before = paints.Count();
    state.SetIterationTime(SecondsOf([&] {
        input();
        ToPainted();
    }));
    if (paints.Count() == before) {
        state.SkipWithError("the input repainted nothing");
    }
}

void NoErrorSince(benchmark::State& state, int reports) {
    if (session->ErrorReports() != reports) {
        state.SkipWithError(session->LastErrorReport().c_str());
    }
}

// The keypad for two decimals and limits 0 to 999, shown, "12" typed; digit 7 after it.
struct TypedKeypad {
    TypedKeypad()
        : host([this](QWidget* window) {
              keypad = new KelvoEingabemaskeQt(window, std::make_shared<QuietMessages>());
              Open(*keypad, Variant(int32_t{0}), Variant(int16_t{2}), Variant(0), Variant(999));
              return keypad;
          }) {
        Tap(host, Key("Taste", 1));
        Tap(host, Key("Taste", 2));
        if (Text() != "12") {
            throw std::runtime_error("the keypad shows " + Text() + " after 1 and 2");
        }
    }
    QPoint Key(const char* name, int index = -1) const {
        return host.At(At1024(name, index).center());
    }
    std::string Text() const {
        return KelvoEingabemaske::Kern::Von(keypad->maske()).State().Anzeigetext;
    }
    // Delete, untimed, back to "12".
    void Back() {
        for (int i = 0; i < 5 && Text() != "12"; ++i) {
            Tap(host, Key("TasteDel"));
        }
    }

    KelvoEingabemaskeQt* keypad = nullptr;
    Host host;
};

// Digit 7 after "12", touched; or only pressed, since the keypad acts on the press, with the
// release untimed.
void KeypadSeven(benchmark::State& state, bool pressOnly) {
    const int reports = session->ErrorReports();
    TypedKeypad k;
    const QPoint seven = k.Key("Taste", 7);
    Paints paints(*k.keypad);
    for (auto _ : state) {
        Measure(state, paints, [&] {
            Press(k.host, seven);
            if (!pressOnly) {
                Release(k.host, seven);
            }
        });
        if (pressOnly) {
            Release(k.host, seven);
            ToPainted();
        }
        k.Back();
    }
    NoErrorSince(state, reports);
}
void KeypadTouch(benchmark::State& state) {
    KeypadSeven(state, false);
}
void KeypadPress(benchmark::State& state) {
    KeypadSeven(state, true);
}
BENCHMARK(KeypadTouch)->UseManualTime();
BENCHMARK(KeypadPress)->UseManualTime();

struct TypedHandKeypad {
    TypedHandKeypad()
        : host([this](QWidget* window) {
              keypad = new HandKeypad(window);
              return keypad;
          }) {
        keypad->Display().setText("12");
        ToPainted();
    }
    QPoint Seven() const { return host.At(keypad->Digit(7).geometry().center()); }
    void Back() {
        keypad->Display().setText("12");
        ToPainted();
    }

    HandKeypad* keypad = nullptr;
    Host host;
};

void HandKeypadSeven(benchmark::State& state, bool pressOnly) {
    TypedHandKeypad k;
    Paints paints(*k.keypad);
    for (auto _ : state) {
        Measure(state, paints, [&] {
            Press(k.host, k.Seven());
            if (!pressOnly) {
                Release(k.host, k.Seven());
            }
        });
        if (pressOnly) {
            Release(k.host, k.Seven());
        } else if (k.keypad->Display().text() != "127") {
            state.SkipWithError("the hand-made keypad did not type 7");
        }
        k.Back();
    }
}
void HandKeypadTouch(benchmark::State& state) {
    HandKeypadSeven(state, false);
}
void HandKeypadPress(benchmark::State& state) {
    HandKeypadSeven(state, true);
}
BENCHMARK(HandKeypadTouch)->UseManualTime();
BENCHMARK(HandKeypadPress)->UseManualTime();

QDoubleSpinBox* MakeSpinBox(QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setDecimals(2);
    box->setRange(0, 999);
    return box;
}

// Digit 7 typed after "12" through the window; Backspace takes it back untimed.
void SpinBoxKeystroke(benchmark::State& state) {
    QDoubleSpinBox* box = nullptr;
    Host host([&](QWidget* window) { return box = MakeSpinBox(window); });
    box->setFocus();
    box->selectAll();
    QTest::keyClick(host.Handle(), Qt::Key_1);
    QTest::keyClick(host.Handle(), Qt::Key_2);
    ToPainted();
    Paints paints(*box);
    for (auto _ : state) {
        Measure(state, paints, [&] { QTest::keyClick(host.Handle(), Qt::Key_7); });
        QTest::keyClick(host.Handle(), Qt::Key_Backspace);
        ToPainted();
    }
    if (box->text() != "12") {
        state.SkipWithError("the spin box did not come back to 12");
    }
}
BENCHMARK(SpinBoxKeystroke)->UseManualTime();

// Creation, and creation and first show in a shown host window; deleting is not timed.
template <class Make>
void Creation(benchmark::State& state, Make make, bool show) {
    const int reports = session->ErrorReports();
    QWidget window;
    window.resize(800, 600);
    if (show) {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            state.SkipWithError("the host window was never exposed");
            return;
        }
        ToPainted();
    }
    for (auto _ : state) {
        QWidget* widget = nullptr;
        std::unique_ptr<Paints> paints;
        state.SetIterationTime(SecondsOf([&] {
            widget = make(show ? &window : nullptr);
            if (show) {
                paints = std::make_unique<Paints>(*widget);
                widget->show();
                ToPainted();
            }
        }));
        if (show && paints->Count() == 0) {
            state.SkipWithError("the first show painted nothing");
        }
        paints.reset();
        delete widget;
        ToPainted();
    }
    NoErrorSince(state, reports);
}

QWidget* MakeKeypad(QWidget* parent) {
    return new KelvoEingabemaskeQt(parent, std::make_shared<QuietMessages>());
}
QWidget* MakeHandKeypad(QWidget* parent) {
    return new HandKeypad(parent);
}

void KeypadCreation(benchmark::State& state) {
    Creation(state, MakeKeypad, state.range(0) != 0);
}
void SpinBoxCreation(benchmark::State& state) {
    Creation(state, MakeSpinBox, state.range(0) != 0);
}
void HandKeypadCreation(benchmark::State& state) {
    Creation(state, MakeHandKeypad, state.range(0) != 0);
}
BENCHMARK(KeypadCreation)->ArgName("shown")->Arg(0)->Arg(1)->UseManualTime();
BENCHMARK(SpinBoxCreation)->ArgName("shown")->Arg(0)->Arg(1)->UseManualTime();
BENCHMARK(HandKeypadCreation)->ArgName("shown")->Arg(0)->Arg(1)->UseManualTime();

}  // namespace
}  // namespace kelvo::bench

int main(int argc, char** argv) {
    kelvo::bench::QtSession qt(argc, argv, kelvo::bench::kScreenWidth);
    kelvo::bench::session = &qt;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::AddCustomContext("platform", QGuiApplication::platformName().toStdString());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
