// The keypad's Qt Quick item beside Qt's own QML number entries, in one run: a QtQuick.Controls
// SpinBox and the Qt Virtual Keyboard (an InputPanel with a TextField that takes digits only).
// For each: a tap, press and release through the window system, to the next frame on screen; the
// creation of one instance with what it does before its first frame; the heap one instance takes.
// Medians over many rounds; run by bench/measure on the offscreen platform and under Xvfb.
#include <malloc.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "KelvoEingabemaskeQuick.h"

namespace {

constexpr int kTaps = 300;
constexpr int kCreations = 100;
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

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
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

    // From just before the press to the frame that shows the tap.
    double Tap(QPointF wo) {
        std::atomic<bool> gezeigt = false;
        const auto verbindung =
            QObject::connect(&fenster, &QQuickWindow::frameSwapped, [&gezeigt] { gezeigt = true; });
        QElapsedTimer uhr;
        uhr.start();
        const QPoint punkt = wo.toPoint();
        QTest::mousePress(&fenster, Qt::LeftButton, {}, punkt);
        QTest::mouseRelease(&fenster, Qt::LeftButton, {}, punkt);
        while (!gezeigt && uhr.elapsed() < 1000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        const double us = uhr.nsecsElapsed() / 1000.0;
        QObject::disconnect(verbindung);
        // Frames still on their way would be counted by the next tap. The pause is drawn at random
        // over more than a frame, so that taps fall at every phase of the window's frame clock
        // rather than locking to one.
        QTest::qWait(std::uniform_int_distribution<int>(5, 5 + kFrameMs)(zufall));
        return us;
    }

    QQmlEngine engine;
    QQmlComponent component{&engine};
    QQuickWindow fenster;
    std::mt19937 zufall{2026};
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

void Tippen(const char* name, const char* qml) {
    Buehne b(qml);
    if (!b.wurzel) {
        return;
    }
    const QPointF wo = Ziel(b, name);
    if (wo.x() < 0) {
        std::printf("%-16s tap: key not found\n", name);
        return;
    }
    std::vector<double> zeiten;
    for (int i = 0; i < kTaps; ++i) {
        zeiten.push_back(b.Tap(wo));
        // The keypad's display fills up: an entry opened anew starts from its field again.
        if (std::string(name) == "keypad" && i % 6 == 5) {
            static_cast<KelvoEingabemaskeQuick*>(Benannt(b.wurzel.get(), "ziel"))->setStart(true);
        }
        if (std::string(name) == "vkb" && i % 20 == 19) {
            Benannt(b.wurzel.get(), "eingabe")->setProperty("text", QString());
        }
    }
    std::printf("%-16s tap to frame: %9.1f us (median of %d)\n", name, Median(zeiten), kTaps);
}

// Creation of one instance and what it does before its first frame, and the heap it keeps.
void Erzeugen(const char* name, const char* qml) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(KELVO_BUILD_QML));
    QQmlComponent component(&engine);
    component.setData(qml, QUrl());
    if (!component.isReady()) {
        std::fprintf(stderr, "%s: %s\n", name, qPrintable(component.errorString()));
        return;
    }
    QQuickWindow fenster;
    fenster.resize(1024, 700);
    fenster.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&fenster));
    std::vector<double> zeiten;
    std::vector<std::unique_ptr<QObject>> behalten;
    for (int i = 0; i < kCreations; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        std::unique_ptr<QObject> objekt(component.create());
        if (auto* item = qobject_cast<QQuickItem*>(objekt.get())) {
            item->setParentItem(fenster.contentItem());
        }
        QCoreApplication::sendPostedEvents();
        zeiten.push_back(uhr.nsecsElapsed() / 1000.0);
        if (i == 0) {
            behalten.push_back(std::move(objekt));
        }
    }
    behalten.clear();
    QCoreApplication::processEvents();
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
    std::printf("%-16s creation: %9.1f us (median of %d), heap per instance: %7.1f KB (N = %d)\n",
                name, Median(zeiten), kCreations, proStueck / 1024.0, kResident);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_IM_MODULE", "qtvirtualkeyboard");
    QGuiApplication app(argc, argv);
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    const std::pair<const char*, const char*> subjects[] = {
        {"keypad", kKeypad}, {"spinbox", kSpinBox}, {"vkb", kVirtualKeyboard}};
    for (const auto& [name, qml] : subjects) {
        Tippen(name, qml);
    }
    for (const auto& [name, qml] : subjects) {
        Erzeugen(name, qml);
    }
    return 0;
}
