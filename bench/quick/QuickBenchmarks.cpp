// The keypad's Qt Quick item beside Qt's own QML number entries, in one run: a QtQuick.Controls
// SpinBox and the Qt Virtual Keyboard (an InputPanel with a TextField that takes digits only).
// For each: a tap, press and release through the window system, to the next frame on screen; the
// creation of one instance with what it does before its first frame; the heap one instance takes.
// Medians over many rounds; run by bench/measure on the offscreen platform and under Xvfb.
#include <malloc.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "KelvoEingabemaskeQuick.h"
#include "Meter.h"

namespace {

using kelvo::bench::Meter;
using kelvo::bench::UnderValgrind;

constexpr int kWarmUp = 5;
constexpr int kResident = 50;
constexpr int kFrameMs = 17;

const char* const kKeypad =
    "import QtQuick\nimport Kelvo.Eingabemaske\n"
    "Item { width: 400; height: 700\n"
    "  WertFeld { id: f; valueType: WertFeld.Int32; decPoint: 0; value: 0; limitMin: 0;"
    " limitMax: 999999999 }\n"
    "  Eingabemaske { objectName: 'ziel'; variable: f; aufloesung: 1024 } }";
const char* const kSpinBox =
    "import QtQuick\nimport QtQuick.Controls\n"
    "Item { width: 400; height: 700\n"
    "  SpinBox { objectName: 'ziel'; from: 0; to: 1000000000 } }";
const char* const kVirtualKeyboard =
    "import QtQuick\nimport QtQuick.Controls\nimport QtQuick.VirtualKeyboard\n"
    "Item { width: 1024; height: 700\n"
    "  TextField { objectName: 'eingabe'; width: 300; inputMethodHints: Qt.ImhDigitsOnly;"
    " focus: true }\n"
    "  InputPanel { objectName: 'ziel'; y: 300; width: parent.width } }";

// What the posted events lead to, as the Widgets benchmarks give it.
void Pass() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

size_t Heap() {
    return mallinfo2().uordblks;
}

QQuickItem* Finde(QQuickItem* item, const std::function<bool(QQuickItem*)>& passt) {
    if (!item || passt(item)) {
        return item;
    }
    for (QQuickItem* kind : item->childItems()) {
        if (QQuickItem* gefunden = Finde(kind, passt)) {
            return gefunden;
        }
    }
    return nullptr;
}

QQuickItem* Benannt(QQuickItem* wurzel, const QString& name) {
    return Finde(wurzel, [&](QQuickItem* i) { return i->objectName() == name; });
}

// One screen with one subject on it, shown in a window of its own.
struct Buehne {
    explicit Buehne(const char* qml) {
        engine.addImportPath(QStringLiteral(KELVO_BUILD_QML));
        component.setData(qml, QUrl());
        wurzel.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!wurzel) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return;
        }
        QObject::connect(
            &fenster, &QQuickWindow::beforeSynchronizing, &fenster, [n = synchronisiert] { ++*n; },
            Qt::DirectConnection);
        QObject::connect(
            &fenster, &QQuickWindow::frameSwapped, &fenster, [n = gezeigt] { ++*n; },
            Qt::DirectConnection);
        fenster.resize(wurzel->width(), wurzel->height());
        wurzel->setParentItem(fenster.contentItem());
        fenster.show();
        static_cast<void>(QTest::qWaitForWindowExposed(&fenster));
        // The Virtual Keyboard shows its keys only for a text field with the active focus, in an
        // active window.
        fenster.requestActivate();
        static_cast<void>(QTest::qWaitForWindowActive(&fenster));
        if (QQuickItem* eingabe = Benannt(wurzel.get(), "eingabe")) {
            eingabe->forceActiveFocus();
        }
        QTest::qWait(100);
    }

    // Press, the events processed, release, the events processed, and then a blocking wait for
    // the frame that shows the tap: the thread sleeps until the frame is swapped, so the CPU time
    // is the work of the tap and its frame on every thread.
    void Tap(QPointF wo, Meter* meter = nullptr) {
        const QPoint punkt = wo.toPoint();
        const auto tap = [&] {
            // The frame that shows the tap is the first swapped of those whose state was taken
            // from the scene (synchronised) after the release; an earlier one may be on its way.
            std::atomic<int> abRelease = std::numeric_limits<int>::max();
            std::atomic<bool> gezeigt = false;
            QEventLoop warten;
            const auto verbindung = QObject::connect(
                &fenster, &QQuickWindow::frameSwapped, &warten,
                [this, &abRelease, &gezeigt, &warten] {
                    if (*synchronisiert > abRelease && !gezeigt.exchange(true)) {
                        QMetaObject::invokeMethod(&warten, &QEventLoop::quit, Qt::QueuedConnection);
                    }
                },
                Qt::DirectConnection);
            QTest::mousePress(&fenster, Qt::LeftButton, {}, punkt);
            Pass();
            QTest::mouseRelease(&fenster, Qt::LeftButton, {}, punkt);
            abRelease = synchronisiert->load();
            Pass();
            if (!gezeigt) {
                QTimer::singleShot(1000, &warten, &QEventLoop::quit);
                warten.exec();
            }
            QObject::disconnect(verbindung);
        };
        if (meter != nullptr) {
            meter->Measure(tap);
        } else {
            tap();
        }
        // Frames still on their way would be counted by the next tap. The pause is drawn at random
        // over more than a frame, so that taps fall at every phase of the window's frame clock
        // rather than locking to one.
        QTest::qWait(std::uniform_int_distribution<int>(5, 5 + kFrameMs)(zufall));
    }

    // Frames the window took from the scene, and swapped to the screen.
    int Synchronisiert() const { return *synchronisiert; }
    int Gezeigt() const { return *gezeigt; }

    QQmlEngine engine;
    QQmlComponent component{&engine};
    QQuickWindow fenster;
    std::mt19937 zufall{2026};
    std::shared_ptr<std::atomic<int>> synchronisiert = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<std::atomic<int>> gezeigt = std::make_shared<std::atomic<int>>(0);
    std::unique_ptr<QQuickItem> wurzel;
};

// Where the subject's digit (or increment) is, in the window.
QPointF Ziel(Buehne& b, const char* name) {
    QQuickItem* ziel = Benannt(b.wurzel.get(), "ziel");
    if (std::string(name) == "keypad") {
        auto* keypad = static_cast<KelvoEingabemaskeQuick*>(ziel);
        keypad->setStart(true);
        QTest::qWait(50);
        return keypad->mapToScene(keypad->taste("Taste1").center());
    }
    if (std::string(name) == "spinbox") {
        auto* hoch =
            ziel->property("up").value<QObject*>()->property("indicator").value<QQuickItem*>();
        return hoch->mapToScene(QPointF(hoch->width() / 2, hoch->height() / 2));
    }
    // The virtual keyboard's key "1" of its digits layout.
    QQuickItem* taste = Finde(ziel, [](QQuickItem* i) {
        return i->property("text").toString() == "1" && i->property("key").isValid() &&
               i->isVisible() && i->width() > 0;
    });
    return taste ? taste->mapToScene(QPointF(taste->width() / 2, taste->height() / 2))
                 : QPointF(-1, -1);
}

bool Tippen(const char* name, const char* qml, int taps) {
    Buehne b(qml);
    if (!b.wurzel) {
        return false;
    }
    const QPointF wo = Ziel(b, name);
    if (wo.x() < 0) {
        std::fprintf(stderr, "%s: key not found\n", name);
        return false;
    }
    Meter meter(
        std::string("quick.") + name + ".tap", [&b] { return b.Synchronisiert(); },
        [&b] { return b.Gezeigt(); });
    for (int i = 0; i < kWarmUp + taps; ++i) {
        b.Tap(wo, i < kWarmUp ? nullptr : &meter);
        // The keypad's display fills up: an entry opened anew starts from its field again.
        if (std::string(name) == "keypad" && i % 6 == 5) {
            static_cast<KelvoEingabemaskeQuick*>(Benannt(b.wurzel.get(), "ziel"))->setStart(true);
        }
        if (std::string(name) == "vkb" && i % 20 == 19) {
            Benannt(b.wurzel.get(), "eingabe")->setProperty("text", QString());
        }
    }
    return meter.Report();
}

// Creation of one instance and what it does before its first frame, and the heap it keeps.
bool Erzeugen(const char* name, const char* qml, int creations) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(KELVO_BUILD_QML));
    QQmlComponent component(&engine);
    component.setData(qml, QUrl());
    if (!component.isReady()) {
        std::fprintf(stderr, "%s: %s\n", name, qPrintable(component.errorString()));
        return false;
    }
    QQuickWindow fenster;
    fenster.resize(1024, 700);
    fenster.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&fenster));
    const auto keine = [] { return 0; };
    Meter meter(std::string("quick.") + name + ".creation", keine, keine, false);
    std::vector<std::unique_ptr<QObject>> behalten;
    for (int i = 0; i < kWarmUp + creations; ++i) {
        std::unique_ptr<QObject> objekt;
        const auto erzeuge = [&] {
            objekt.reset(component.create());
            if (auto* item = qobject_cast<QQuickItem*>(objekt.get())) {
                item->setParentItem(fenster.contentItem());
            }
            QCoreApplication::sendPostedEvents();
        };
        if (i < kWarmUp) {
            erzeuge();
        } else {
            meter.Measure(erzeuge);
        }
        if (i == 0) {
            behalten.push_back(std::move(objekt));
        }
    }
    const bool gemessen = meter.Report();
    behalten.clear();
    QCoreApplication::processEvents();
    if (UnderValgrind()) {
        return gemessen;
    }
    const size_t vorher = Heap();
    for (int i = 0; i < kResident; ++i) {
        behalten.emplace_back(component.create());
        if (auto* item = qobject_cast<QQuickItem*>(behalten.back().get())) {
            item->setParentItem(fenster.contentItem());
        }
        QCoreApplication::sendPostedEvents();
    }
    const double proStueck =
        (static_cast<double>(Heap()) - static_cast<double>(vorher)) / kResident;
    std::printf("quick.%s heap per instance: %7.1f KB (N = %d)\n", name, proStueck / 1024.0,
                kResident);
    return gemessen;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_IM_MODULE", "qtvirtualkeyboard");
    QGuiApplication app(argc, argv);
    // Under callgrind every instruction is simulated: fewer rounds give the same counts.
    const int taps = UnderValgrind() ? 30 : 300;
    const int creations = UnderValgrind() ? 20 : 100;
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    const std::pair<const char*, const char*> subjects[] = {
        {"keypad", kKeypad}, {"spinbox", kSpinBox}, {"vkb", kVirtualKeyboard}};
    bool gemessen = true;
    for (const auto& [name, qml] : subjects) {
        gemessen = Tippen(name, qml, taps) && gemessen;
    }
    for (const auto& [name, qml] : subjects) {
        gemessen = Erzeugen(name, qml, creations) && gemessen;
    }
    return gemessen ? 0 : 1;
}
