// A QML application against the installation: the README's main.qml, loaded by a plain
// QGuiApplication. The runner leaves the screen alone for a while, taps the field, types 1, 2, 7
// and Enter as an operator would on a keyboard, and checks that the field holds 12700 (127.00
// with two decimals) and that no error report came on the way: the screen listens to none, so
// they would come as Qt's warnings.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <string>

#include "Consumer.h"

using consumer::Check;

namespace {

int reports = 0;
QtMessageHandler qtHandler = nullptr;

void CountReports(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QStringLiteral("KelvoEingabemaske: error "))) {
        ++reports;
    }
    qtHandler(type, context, text);
}

}  // namespace

int main(int argc, char** argv) {
    qtHandler = qInstallMessageHandler(CountReports);
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl::fromLocalFile(QStringLiteral(KELVO_MAIN_QML)));
    Check(!engine.rootObjects().isEmpty(), "main.qml did not load");
    if (engine.rootObjects().isEmpty()) {
        return consumer::ExitCode();
    }
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    Check(window && QTest::qWaitForWindowExposed(window), "the window did not show");
    auto find = [window](const char* type) -> QObject* {
        for (QObject* object : window->findChildren<QObject*>()) {
            if (object->inherits(type)) {
                return object;
            }
        }
        return nullptr;
    };
    QObject* field = find("kelvo::quick::QmlWertFeld");
    Check(field, "no field in main.qml");
    if (!field) {
        return consumer::ExitCode();
    }
    // Well past the first tick of a keypad's timer, 105 ms after the keypad is made.
    QTest::qWait(500);

    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(140, 44));
    auto* keypad = qobject_cast<QQuickItem*>(find("KelvoEingabemaskeQuick"));
    Check(keypad, "tapping the field made no keypad");
    if (!keypad) {
        return consumer::ExitCode();
    }
    Check(QTest::qWaitFor([&] { return keypad->property("start").toBool(); }),
          "tapping the field did not open the keypad");
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_7}) {
        QTest::keyClick(window, key);
    }
    QTest::keyClick(window, Qt::Key_Return);
    Check(QTest::qWaitFor([&] { return field->property("value").toInt() == 12700; }),
          "the field holds " + field->property("value").toString().toStdString() + ", not 12700");
    Check(field->property("text").toString() == "127.00", "the field does not read 127.00");
    Check(reports == 0, std::to_string(reports) + " error report(s) on the way");
    return consumer::ExitCode();
}
