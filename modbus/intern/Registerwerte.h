#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ModbusVariable.h"

namespace kelvo::modbus {

// The registers that hold `wert` for the variable, in the order they stand in the controller.
// The value is first converted into the variable's type, which fails as the keypad's own
// conversions do (overflow, type mismatch).
std::vector<uint16_t> Worte(const ModbusVariable& variable, const Variant& wert);

// The variable's value from its registers, in its type. A single that holds no number fails.
Variant Wert(const ModbusVariable& variable, std::span<const uint16_t> worte);

}  // namespace kelvo::modbus
