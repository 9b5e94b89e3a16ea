// kelvo-demo-quick: the demo operator screen in QML, on the QML module Kelvo.Eingabemaske. It
// takes the options of kelvo-demo; with --tour it runs the operator session offscreen and leaves
// its screenshots and transcript in the given directory.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <iostream>

#include "../Assets.h"
#include "../Options.h"
#include "Maschine.h"
#include "QtVariant.h"
#include "QuickTour.h"
#include "common/Parameternamen.h"
#include "dienste/TabellenParameterDienst.h"
#include "platform/Failure.h"

using namespace kelvo;
using namespace kelvo::demo;

int main(int argc, char** argv) {
    if (AsksForTour(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);

    Options options;
    try {
        options = ParseOptions(QCoreApplication::arguments());
    } catch (const UsageError& e) {
        std::cerr << "kelvo-demo-quick: " << e.what() << "\n\n" << kUsage;
        return 2;
    }
    if (options.help) {
        std::cout << "kelvo-demo-quick takes the options of kelvo-demo.\n" << kUsage;
        return 0;
    }
    QVariantMap parameter;
    try {
        for (const auto& file : options.paramFiles) {
            for (const auto& [name, wert] : TabellenParameterDienst::LiesDatei(file)) {
                parameter.insert(QString::fromStdString(name),
                                 ToQt(wert, QMetaType::fromType<QVariant>(), "."));
            }
        }
    } catch (const Failure& e) {
        std::cerr << "kelvo-demo-quick: " << e.Description() << "\n";
        return 2;
    }
    for (const auto& [name, wert] : options.params) {
        parameter.insert(QString::fromStdString(name), QString::fromStdString(wert));
    }
    parameter.insert(QString::fromLatin1(kelvo::parameter::kAufloesung),
                     QString::number(options.width));

    const auto bilder =
        FindAssets(options.assets, QCoreApplication::applicationDirPath().toStdString());
    // The fields outlive the screen that shows them.
    QObject felderHalter;
    QQmlApplicationEngine engine;
    // The module where the installation put it beside the program, or where the build made it.
    engine.addImportPath(QCoreApplication::applicationDirPath() + "/" KELVO_BIN_TO_QML);
    engine.addImportPath(QStringLiteral(KELVO_BUILD_QML));
    engine.setInitialProperties({{"breite", options.width},
                                 {"hoehe", HeightFor(options.width)},
                                 {"felder", MaschinenFelder(felderHalter)},
                                 {"bilder", QString::fromStdString(bilder.string())},
                                 {"parameter", parameter}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/KelvoDemo/Bedienseite.qml")));
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    auto* fenster = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (options.tourDir) {
        return RunQuickTour(*fenster, *options.tourDir);
    }
    return app.exec();
}
