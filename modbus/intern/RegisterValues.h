#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ModbusVariable.h"

namespace kelvo::modbus {

// The registers that hold `value` for the variable, in the order they stand in the controller.
// The value is first converted into the variable's type, which fails as the keypad's own
// conversions do (overflow, type mismatch).
std::vector<uint16_t> ToWords(const ModbusVariable& variable, const Variant& value);

// The variable's value from its registers, in its type. A single that holds no number fails.
Variant FromWords(const ModbusVariable& variable, std::span<const uint16_t> words);

// Why the variable's registers cannot hold `limit` ("1e+09 is beyond what an int16 with 1
// decimal holds (-3276.8 to 3276.7)"), or nothing when they can.
std::optional<std::string> BeyondRegisters(const ModbusVariable& variable, double limit);

}  // namespace kelvo::modbus
