// A QML application against the installation: the README's main.qml, loaded by a plain
// QGuiApplication. The runner taps the field, types 1, 2, 7 and Enter as an operator would on a
// keyboard, and checks that the field holds 12700 (127.00 with two decimals).
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <string>

#include "Consumer.h"

using consumer::Check;

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl::fromLocalFile(QStringLiteral(KELVO_MAIN_QML)));
    Check(!engine.rootObjects().isEmpty(), "main.qml did not load");
    if (engine.rootObjects().isEmpty()) {
        return consumer::ExitCode();
    }
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    Check(window && QTest::qWaitForWindowExposed(window), "the window did not show");
    QQuickItem* keypad = nullptr;
    QObject* field = nullptr;
    for (QObject* object : window->findChildren<QObject*>()) {
        if (object->inherits("KelvoEingabemaskeQuick")) {
            keypad = qobject_cast<QQuickItem*>(object);
        } else if (object->inherits("kelvo::quick::QmlWertFeld")) {
            field = object;
        }
    }
    Check(keypad && field, "no keypad or no field in main.qml");
    if (!keypad || !field) {
        return consumer::ExitCode();
    }
    Check(QTest::qWaitFor([&] { return keypad->implicitWidth() > 0; }), "the keypad has no size");

    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(140, 44));
    Check(QTest::qWaitFor([&] { return keypad->property("start").toBool(); }),
          "tapping the field did not open the keypad");
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_7}) {
        QTest::keyClick(window, key);
    }
    QTest::keyClick(window, Qt::Key_Return);
    Check(QTest::qWaitFor([&] { return field->property("value").toInt() == 12700; }),
          "the field holds " + field->property("value").toString().toStdString() + ", not 12700");
    Check(field->property("text").toString() == "127.00", "the field does not read 127.00");
    return consumer::ExitCode();
}
