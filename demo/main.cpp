#include <QApplication>
#include <iostream>
#include <optional>

#include "Assets.h"
#include "ControllerFields.h"
#include "ErrorReports.h"
#include "HostParameters.h"
#include "OperatorScreen.h"
#include "Options.h"
#include "Tour.h"
#include "common/Parameternamen.h"
#include "dienste/HostDienste.h"
#include "platform/Failure.h"

using namespace kelvo;
using namespace kelvo::demo;

namespace {

int Refuse(const std::string& message) {
    std::cerr << "kelvo-demo: " << message << "\n\n" << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The tour needs no display; a platform chosen by the caller stays.
    if (AsksForTour(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);

    Options options;
    try {
        options = ParseOptions(QCoreApplication::arguments());
    } catch (const UsageError& e) {
        return Refuse(e.what());
    }
    if (options.help) {
        std::cout << kUsage;
        return 0;
    }

    HostParameters::Table table;
    try {
        for (const auto& file : options.paramFiles) {
            for (auto& [name, value] : TabellenParameterDienst::LiesDatei(file)) {
                table.insert_or_assign(name, value);
            }
        }
    } catch (const Failure& e) {
        return Refuse(e.Description());
    }
    for (const auto& [name, value] : options.params) {
        table.insert_or_assign(name, Variant(value));
    }
    table.insert_or_assign(parameter::kAufloesung, Variant(std::to_string(options.width)));
    HostParameters parameters(std::move(table));

    ErrorReports reports;
    const auto assets =
        FindAssets(options.assets, QCoreApplication::applicationDirPath().toStdString());
    RegistriereDienste({.bilder = assets, .parameter = {}, .protokoll = reports.sink()});
    // Replaces the table service just registered: the lock switch changes parameters live.
    parameters.Register();

    std::optional<ControllerBinding> controller;
    try {
        if (options.modbus) {
            controller.emplace(*options.modbus, *options.map);
        }
    } catch (const UsageError& e) {
        return Refuse(e.what());
    } catch (const Failure& e) {
        return Refuse(e.Description());
    }
    // The tour checks the values it finds: it starts once the controller has given them.
    if (options.tourDir && controller && !controller->WaitForValues(std::chrono::seconds(10))) {
        for (const std::string& missing : controller->Missing()) {
            std::cerr << "kelvo-demo: " << missing << '\n';
        }
        return 1;
    }

    if (options.tourDir) {
        return RunTour(*options.tourDir, options.width, parameters, reports, assets);
    }
    OperatorScreen screen(options.width, parameters, reports);
    screen.show();
    return app.exec();
}
