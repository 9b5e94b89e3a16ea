#include "platform/ValueTypes.h"

#include <array>
#include <cmath>

#include "platform/Conversions.h"
#include "platform/Failure.h"

namespace kelvo {

namespace {

// Scaled values 32768 to 65535 arrive as -32768 to -1, as the field's raw word. A larger one fits
// no word and overflows, rather than arriving as another number.
Variant AsI2(double number, std::string_view separator) {
    const bool word = number >= 32767.5 && number < 65535.5;
    return Variant(ToI2(Variant(word ? number - 65536 : number), separator));
}

Variant AsI4(double number, std::string_view separator) {
    return Variant(ToI4(Variant(number), separator));
}

// A value that is no number (a step by a field's DecPoint that is none makes one) lies within no
// limits. The other types' conversions refuse it with an overflow; the float types would take
// it, so it is refused for them the same way, and the field keeps its value.
double ANumber(double number) {
    if (std::isnan(number)) {
        throw Failure(failure::kOverflow);
    }
    return number;
}

Variant AsR4(double number, std::string_view separator) {
    return Variant(ToR4(Variant(ANumber(number)), separator));
}

Variant AsR8(double number, std::string_view) {
    return Variant(ANumber(number));
}

Variant AsCurrency(double number, std::string_view separator) {
    return Variant(ToCurrency(Variant(number), separator));
}

Variant AsDecimal(double number, std::string_view separator) {
    return Variant(ToDecimal(Variant(number), separator));
}

Variant AsUI1(double number, std::string_view separator) {
    return Variant(ToUI1(Variant(number), separator));
}

constexpr std::array<ValueType, 14> kValueTypes = {{
    {VarType::Empty, "EMPTY", "", false, nullptr},
    {VarType::Null, "NULL", "", false, nullptr},
    {VarType::I2, "I2", "16-bit integer", true, AsI2},
    {VarType::I4, "I4", "32-bit integer", true, AsI4},
    {VarType::R4, "R4", "single", false, AsR4},
    {VarType::R8, "R8", "double", false, AsR8},
    {VarType::Currency, "CY", "currency", false, AsCurrency},
    {VarType::Date, "DATE", "", false, nullptr},
    {VarType::String, "BSTR", "", false, nullptr},
    {VarType::Object, "OBJECT", "", false, nullptr},
    {VarType::Error, "ERROR", "", false, nullptr},
    {VarType::Boolean, "BOOL", "", false, nullptr},
    {VarType::Decimal, "DEC", "decimal", false, AsDecimal},
    {VarType::UI1, "UI1", "byte", false, AsUI1},
}};

}  // namespace

std::span<const ValueType> ValueTypes() {
    return kValueTypes;
}

const ValueType& ValueTypeOf(VarType code) {
    for (const ValueType& t : kValueTypes) {
        if (t.code == code) {
            return t;
        }
    }
    throw Failure(failure::kTypeMismatch);
}

double UnscaledNumber(const Variant& value, int decPoint, std::string_view separator) {
    const double x = ToDouble(value, separator);
    return ValueTypeOf(value.Type()).scalesByDecPoint ? x / std::pow(10.0, decPoint) : x;
}

}  // namespace kelvo
