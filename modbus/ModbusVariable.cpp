#include "ModbusVariable.h"

#include <cmath>

#include "ModbusFehler.h"
#include "intern/Registerwerte.h"
#include "platform/Failure.h"

namespace kelvo {

int Registeranzahl(VarType typ) {
    return typ == VarType::I2 ? 1 : 2;
}

void Pruefe(const ModbusVariable& variable) {
    const auto ungueltig = [](const std::string& was) {
        throw Failure(modbusfehler::kUngueltig, was, modbusfehler::kModbusSource);
    };
    if (variable.server.empty()) {
        ungueltig("No server named");
    }
    if (variable.typ != VarType::I2 && variable.typ != VarType::I4 && variable.typ != VarType::R4) {
        ungueltig("Type " + std::to_string(static_cast<int>(variable.typ)) +
                  " is not one a register holds (2, 3 or 4)");
    }
    if (variable.adresse + Registeranzahl(variable.typ) > 65536) {
        ungueltig("Register " + std::to_string(variable.adresse) +
                  " leaves no room for the second register");
    }
    if (variable.decPoint < 0 || variable.decPoint > 9) {
        ungueltig("DecPoint " + std::to_string(variable.decPoint) + " is not 0 to 9");
    }
    if (!std::isfinite(variable.limitMin) || !std::isfinite(variable.limitMax) ||
        variable.limitMin > variable.limitMax) {
        ungueltig("The limits are no range from LimitMin to LimitMax");
    }
    for (const auto& [name, grenze] :
         {std::pair{"LimitMin", variable.limitMin}, std::pair{"LimitMax", variable.limitMax}}) {
        if (const auto fehler = modbus::Ausserhalb(variable, grenze)) {
            ungueltig(std::string(name) + " " + *fehler);
        }
    }
    if (variable.abfrage.count() <= 0 || variable.zeitlimit.count() <= 0) {
        ungueltig("The poll interval and the time limit must be above zero");
    }
}

}  // namespace kelvo
