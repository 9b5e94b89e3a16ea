#include "ModbusVariable.h"

#include <cmath>

#include "ModbusErrors.h"
#include "intern/RegisterValues.h"
#include "platform/Failure.h"

namespace kelvo {

int RegisterCount(VarType type) {
    return type == VarType::I2 ? 1 : 2;
}

void Validate(const ModbusVariable& variable) {
    const auto invalid = [](const std::string& why) {
        throw Failure(modbuserrors::kInvalid, why, modbuserrors::kModbusSource);
    };
    if (variable.server.empty()) {
        invalid("No server named");
    }
    if (variable.type != VarType::I2 && variable.type != VarType::I4 &&
        variable.type != VarType::R4) {
        invalid("Type " + std::to_string(static_cast<int>(variable.type)) +
                " is not one a register holds (2, 3 or 4)");
    }
    if (variable.address + RegisterCount(variable.type) > 65536) {
        invalid("Register " + std::to_string(variable.address) +
                " leaves no room for the second register");
    }
    if (variable.decPoint < 0 || variable.decPoint > 9) {
        invalid("DecPoint " + std::to_string(variable.decPoint) + " is not 0 to 9");
    }
    if (!std::isfinite(variable.limitMin) || !std::isfinite(variable.limitMax) ||
        variable.limitMin > variable.limitMax) {
        invalid("The limits are no range from LimitMin to LimitMax");
    }
    for (const auto& [name, limit] :
         {std::pair{"LimitMin", variable.limitMin}, std::pair{"LimitMax", variable.limitMax}}) {
        if (const auto beyond = modbus::BeyondRegisters(variable, limit)) {
            invalid(std::string(name) + " " + *beyond);
        }
    }
    if (variable.poll.count() <= 0 || variable.timeout.count() <= 0) {
        invalid("The poll interval and the time limit must be above zero");
    }
}

}  // namespace kelvo
