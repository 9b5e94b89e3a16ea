#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ModbusVariable.h"

namespace kelvo::modbus {

// The registers that hold `wert` for the variable, in the order they stand in the controller.
// The value is first converted into the variable's type, which fails as the keypad's own
// conversions do (overflow, type mismatch).
std::vector<uint16_t> Worte(const ModbusVariable& variable, const Variant& wert);

// The variable's value from its registers, in its type. A single that holds no number fails.
Variant Wert(const ModbusVariable& variable, std::span<const uint16_t> worte);

// Why the variable's registers cannot hold `grenze` ("1e+09 is beyond what an int16 holds with 1
// decimal (-3276.8 to 3276.7)"), or nothing when they can.
std::optional<std::string> Ausserhalb(const ModbusVariable& variable, double grenze);

}  // namespace kelvo::modbus
