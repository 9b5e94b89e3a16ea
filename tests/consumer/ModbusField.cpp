// A host with a field on a controller that is not there: the field is made, and its Value fails
// with the Modbus fields' own failure, not with a crash or a value.
#include <ModbusField.h>

#include <QCoreApplication>
#include <QTimer>

#include "Consumer.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    kelvo::ModbusVariable variable;
    variable.server = "127.0.0.1";
    variable.port = 1;
    variable.decPoint = 1;
    variable.limitMax = 300;
    const auto field = kelvo::ModbusField::Create(variable);
    QTimer::singleShot(200, &app, &QCoreApplication::quit);
    app.exec();
    try {
        field->Get("Value");
        consumer::Check(false, "Value read without a controller");
    } catch (const kelvo::Failure& f) {
        consumer::Check(f.Number() == kelvo::modbuserrors::kNoConnection &&
                            f.Source() == std::string(kelvo::modbuserrors::kModbusSource),
                        "Value fails with another failure: " + f.Description());
    }
    return consumer::ExitCode();
}
