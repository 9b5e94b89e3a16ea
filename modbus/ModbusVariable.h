#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/Export.h"
#include "platform/Variant.h"

namespace kelvo {

// Which of a value's two registers holds its upper 16 bits. Modbus fixes the byte order within a
// register but not the order of the registers, and controllers differ in it.
enum class WordOrder : uint8_t {
    HighFirst,  // the upper word in the first register (the common "big-endian" order)
    LowFirst    // the lower word in the first register
};

// One variable of a controller in its holding registers, and how the keypad sees it.
struct ModbusVariable {
    std::string server;  // the controller's host name or address
    uint16_t port = 502;
    uint8_t unit = 1;            // the unit identifier of the request
    uint16_t address = 0;        // the first register as the request carries it, counted from 0
    VarType type = VarType::I2;  // I2: one register; I4 or R4: two registers
    WordOrder wordOrder = WordOrder::HighFirst;
    // DecPoint: the integer types hold the value times ten to this power, as the keypad reads them.
    int16_t decPoint = 0;
    double limitMin = 0;
    double limitMax = 0;
    std::chrono::milliseconds poll{500};      // between two reads
    std::chrono::milliseconds timeout{1000};  // the longest wait for an answer
    std::string typeName = "KTRVAROUT";       // the type name the keypad sees
};

// The registers a variable of this type takes: 1 or 2.
KELVO_EXPORT int RegisterCount(VarType type);

// Fails with modbuserrors::kInvalid, naming what is wrong, unless the variable can be bound: a
// server named, type I2, I4 or R4, every register within 0 to 65535, DecPoint 0 to 9, the lower
// limit not above the upper one, a poll interval and a time limit above zero.
KELVO_EXPORT void Validate(const ModbusVariable& variable);

}  // namespace kelvo
