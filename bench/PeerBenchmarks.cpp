// The Qt keypad beside its peers in one process, on whatever platform QT_QPA_PLATFORM names:
// Qt's own QDoubleSpinBox, the reference its goals are set against, and a keypad made by hand of
// 17 QPushButtons and 2 QLabels. All input goes through the window system at the pixel under the
// key, as a finger or a keyboard gives it, and every subject gets the same passes of the event
// loop: press, the events processed, release, the events processed. Each interval is measured
// by a Meter: wall and CPU time, paints, flushes, and instructions when run under callgrind.
#include <QCommandLineParser>
#include <QDoubleSpinBox>
#include <QPointingDevice>
#include <QTest>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Flushes.h"
#include "HandKeypad.h"
#include "Meter.h"
#include "QtKeypad.h"
#include "control/Kern.h"

namespace kelvo::bench {
namespace {

constexpr int kScreenWidth = 1024;
constexpr int kMargin = 10;
constexpr int kWarmUp = 5;

// Every paint event of the application's widgets.
class Paints : public QObject {
  public:
    Paints() { qApp->installEventFilter(this); }
    int Count() const { return count_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            ++count_;
        }
        return false;
    }

  private:
    int count_ = 0;
};

struct Run {
    int rounds = 0;
    QString filter;
    Paints* paints = nullptr;
    QtSession* session = nullptr;
    bool failed = false;
};

// What the posted events lead to: the shown widget repainted and put on the screen.
void Pass() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void MouseTap(QWindow* window, QPoint at) {
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    Pass();
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    Pass();
}

// A finger through the window system, as QTest gives it, but without the millisecond QTest sleeps
// before each step to part their times: that sleep would be the most of the wall time.
class Finger : public QTest::QTouchEventSequence {
  public:
    Finger(QWindow* window, QPointingDevice* screen) : QTouchEventSequence(window, screen, false) {}
    bool commit(bool processEvents = true) override {
        const bool taken = qt_handleTouchEventv2(targetWindow, device, points.values());
        previousPoints = points;
        points.clear();
        if (processEvents) {
            Pass();
        }
        return taken;
    }
};

void TouchTap(QWindow* window, QPointingDevice* screen, QPoint at) {
    Finger finger(window, screen);
    finger.press(0, at, window).commit();
    finger.release(0, at, window).commit();
}

void Keystroke(QWindow* window, Qt::Key key) {
    QTest::keyPress(window, key);
    Pass();
    QTest::keyRelease(window, key);
    Pass();
}

// A top-level host window with one widget in it, shown and active.
class Host {
  public:
    explicit Host(const std::function<QWidget*(QWidget*)>& make) {
        widget_ = make(&window_);
        widget_->move(kMargin, kMargin);
        window_.resize(widget_->sizeHint().expandedTo(widget_->size()) +
                       QSize(2 * kMargin, 2 * kMargin));
        window_.show();
        window_.activateWindow();
        if (!QTest::qWaitForWindowExposed(&window_) || !QTest::qWaitForWindowActive(&window_)) {
            throw std::runtime_error("the host window was never shown and active");
        }
        Pass();
    }
    QWindow* Handle() { return window_.windowHandle(); }
    // A point of the widget in the window's pixels.
    QPoint At(QPoint inWidget) const { return inWidget + QPoint(kMargin, kMargin); }

  private:
    QWidget window_;
    QWidget* widget_ = nullptr;
};

// Runs one subject: `input` measured, `back` after it untimed, the first rounds not counted.
void Subject(Run& run, const char* name, const std::function<void()>& input,
             const std::function<void()>& back, bool mustPaint = true) {
    if (!QString::fromLatin1(name).contains(run.filter)) {
        return;
    }
    const int reports = run.session->ErrorReports();
    Paints& paints = *run.paints;
    Meter meter(
        name, [&paints] { return paints.Count(); }, Flushes, mustPaint);
    for (int i = 0; i < kWarmUp + run.rounds; ++i) {
        if (i < kWarmUp) {
            input();
        } else {
            meter.Measure(input);
        }
        back();
    }
    if (!meter.Report()) {
        run.failed = true;
    }
    if (run.session->ErrorReports() != reports) {
        std::fprintf(stderr, "%s: %s\n", name, run.session->LastErrorReport().c_str());
        run.failed = true;
    }
}

// The keypad for two decimals and limits 0 to 999, shown, with digits typed.
struct TypedKeypad {
    explicit TypedKeypad(const std::string& typed)
        : typed(typed), host([this](QWidget* window) {
              keypad = new KelvoEingabemaskeQt(window, std::make_shared<QuietMessages>());
              Open(*keypad, Variant(int32_t{0}), Variant(int16_t{2}), Variant(0), Variant(999));
              return keypad;
          }) {
        for (const char digit : typed) {
            MouseTap(host.Handle(), Key("Taste", digit - '0'));
        }
        if (Text() != typed) {
            throw std::runtime_error("the keypad shows " + Text() + " after " + typed);
        }
    }
    QPoint Key(const char* name, int index = -1) const {
        return host.At(At1024(name, index).center());
    }
    std::string Text() const {
        return KelvoEingabemaske::Kern::Von(keypad->maske()).State().Anzeigetext;
    }
    // Delete back to what was typed; fails if the input before typed nothing.
    void Back() {
        if (Text() == typed) {
            throw std::runtime_error("the keypad did not type 7");
        }
        for (int i = 0; i < 5 && Text() != typed; ++i) {
            MouseTap(host.Handle(), Key("TasteDel"));
        }
    }

    std::string typed;
    KelvoEingabemaskeQt* keypad = nullptr;
    Host host;
};

// Digit 7 after "12"; and 7 typed after "1" and erased, where one erase takes back what 7 did (at
// "127" the keypad adds the decimal point, as the integer part is full).
void KeypadInputs(Run& run) {
    {
        TypedKeypad k("12");
        QWindow* window = k.host.Handle();
        const QPoint seven = k.Key("Taste", 7);
        Subject(
            run, "keypad.touch", [&] { MouseTap(window, seven); }, [&] { k.Back(); });
        // Qt registers the device but leaves its deletion to the one who asked for it.
        const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
        Subject(
            run, "keypad.touchevent", [&] { TouchTap(window, screen.get(), seven); },
            [&] { k.Back(); });
        // The keyboard's digit reaches the keypad's OK key, which holds its focus.
        k.keypad->setFocus();
        Subject(
            run, "keypad.key", [&] { Keystroke(window, Qt::Key_7); }, [&] { k.Back(); });
    }
    TypedKeypad k("1");
    QWindow* window = k.host.Handle();
    const QPoint seven = k.Key("Taste", 7);
    const QPoint del = k.Key("TasteDel");
    Subject(
        run, "keypad.cycle",
        [&] {
            MouseTap(window, seven);
            MouseTap(window, del);
        },
        [&] {
            if (k.Text() != "1") {
                throw std::runtime_error("the keypad did not erase 7 but shows " + k.Text());
            }
        });
}

QDoubleSpinBox* MakeSpinBox(QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setDecimals(2);
    box->setRange(0, 999);
    return box;
}

void SpinBoxInputs(Run& run) {
    QDoubleSpinBox* box = nullptr;
    Host host([&](QWidget* window) { return box = MakeSpinBox(window); });
    box->setFocus();
    box->selectAll();
    Keystroke(host.Handle(), Qt::Key_1);
    Keystroke(host.Handle(), Qt::Key_2);
    const auto back = [&] {
        if (box->text() != "127") {
            throw std::runtime_error("the spin box did not type 7");
        }
        Keystroke(host.Handle(), Qt::Key_Backspace);
    };
    Subject(
        run, "spinbox.key", [&] { Keystroke(host.Handle(), Qt::Key_7); }, back);
    Keystroke(host.Handle(), Qt::Key_Backspace);
    Subject(
        run, "spinbox.cycle",
        [&] {
            Keystroke(host.Handle(), Qt::Key_7);
            Keystroke(host.Handle(), Qt::Key_Backspace);
        },
        [&] {
            if (box->text() != "1") {
                throw std::runtime_error("the spin box did not erase 7");
            }
        });
}

void HandKeypadInputs(Run& run) {
    HandKeypad* keypad = nullptr;
    Host host([&](QWidget* window) { return keypad = new HandKeypad(window); });
    keypad->Display().setText("12");
    Pass();
    const QPoint seven = host.At(keypad->Digit(7).geometry().center());
    Subject(
        run, "hand.touch", [&] { MouseTap(host.Handle(), seven); },
        [&] {
            if (keypad->Display().text() != "127") {
                throw std::runtime_error("the hand-made keypad did not type 7");
            }
            keypad->Display().setText("12");
            Pass();
        });
}

// Creation, and creation and first show in a shown host window; deleting is not timed.
void Creations(Run& run, const char* kind, const std::function<QWidget*(QWidget*)>& make) {
    QWidget window;
    window.resize(800, 600);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        throw std::runtime_error("the host window was never exposed");
    }
    Pass();
    QWidget* widget = nullptr;
    const auto gone = [&] {
        delete widget;
        widget = nullptr;
        Pass();
    };
    const std::string created = std::string(kind) + ".creation";
    Subject(
        run, created.c_str(), [&] { widget = make(nullptr); }, gone, false);
    const std::string shown = std::string(kind) + ".creation+show";
    Subject(
        run, shown.c_str(),
        [&] {
            widget = make(&window);
            widget->show();
            Pass();
        },
        gone);
}

}  // namespace
}  // namespace kelvo::bench

int main(int argc, char** argv) {
    using namespace kelvo::bench;
    QtSession qt(argc, argv, kScreenWidth);
    QCommandLineParser options;
    options.setApplicationDescription("The Qt keypad's inputs and creation beside its peers'.");
    options.addHelpOption();
    const QCommandLineOption rounds("rounds",
                                    "Intervals per subject (default 300, 30 under valgrind).", "n");
    const QCommandLineOption filter("filter", "Only the subjects whose name holds this text.",
                                    "text");
    options.addOptions({rounds, filter});
    options.process(*qApp);
    Paints paints;
    Run run{.rounds = options.isSet(rounds) ? options.value(rounds).toInt()
                                            : (UnderValgrind() ? 30 : 300),
            .filter = options.value(filter),
            .paints = &paints,
            .session = &qt};
    if (run.rounds <= 0) {
        std::fprintf(stderr, "--rounds must be a positive number\n");
        return 2;
    }
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    try {
        KeypadInputs(run);
        SpinBoxInputs(run);
        HandKeypadInputs(run);
        Creations(run, "keypad", [](QWidget* parent) -> QWidget* {
            return new KelvoEingabemaskeQt(parent, std::make_shared<QuietMessages>());
        });
        Creations(run, "spinbox", MakeSpinBox);
        Creations(run, "hand", [](QWidget* parent) -> QWidget* { return new HandKeypad(parent); });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return run.failed ? 1 : 0;
}
