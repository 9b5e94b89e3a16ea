#pragma once

#include <span>
#include <string_view>

#include "platform/Export.h"
#include "platform/Variant.h"

// What the keypad and the tools around it know of each automation value type, in one place: a new
// type is added here, and elsewhere only where its handling really differs.
namespace kelvo {

struct ValueType {
    VarType code;
    // The short name scripts and transcripts write a value of the type with ("I2", "CY", ...).
    std::string_view name;
    // The type as a person reading a field's type is told it; empty for no number.
    std::string_view description;
    // Whole numbers whose field carries DecPoint's decimals as a power of ten.
    bool scalesByDecPoint;
    // The entered number as a value of this type, failing as the type's conversion fails; none
    // for the types an entry is not written back as. A number is read from every type by
    // ToDouble.
    Variant (*fromNumber)(double number, std::string_view separator);
};

KELVO_EXPORT std::span<const ValueType> ValueTypes();

// The row of a type code; every code of VarType has one.
KELVO_EXPORT const ValueType& ValueTypeOf(VarType code);

// A field's value as the number it stands for: a scaled type's value divided by 10^decPoint.
KELVO_EXPORT double UnscaledNumber(const Variant& value, int decPoint, std::string_view separator);

}  // namespace kelvo
