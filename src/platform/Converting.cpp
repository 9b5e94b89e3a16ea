#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/Conversions.h"
#include "platform/Dispatch.h"
#include "platform/NumberParts.h"
#include "platform/Trim.h"

// Values of one automation type taken as another, with the rounding and overflow rules.
namespace kelvo {

namespace {

using number::Fail;
using number::Magnitude;

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A text that says "True" or "False", in any case and between blanks; nothing for anything else.
std::optional<bool> BooleanWord(const Variant& v) {
    if (v.Type() != VarType::String) {
        return std::nullopt;
    }
    const std::string_view text = Trim(v.AsString());
    if (EqualsNoCase(text, "true")) {
        return true;
    }
    if (EqualsNoCase(text, "false")) {
        return false;
    }
    return std::nullopt;
}

Magnitude MagnitudeOf(const Decimal& d) {
    return Magnitude(d.hi, d.lo);
}

// What an object stands for when a value is wanted: its default member's value, taken as it is.
// No object, or an object that answers with another object, is a type mismatch, so a chain of
// objects is never followed without end.
Variant DefaultOf(const Variant& v) {
    const auto& object = v.AsObject();
    if (!object) {
        Fail(failure::kTypeMismatch);
    }
    Variant value = object->DefaultValue();
    if (value.Type() == VarType::Object) {
        Fail(failure::kTypeMismatch);
    }
    return value;
}

double RoundedInRange(const Variant& v, std::string_view separator, double low, double high) {
    const double r = RoundHalfEven(ToDouble(v, separator));
    if (std::isnan(r) || r < low || r > high) {
        Fail(failure::kOverflow);
    }
    return r;
}

}  // namespace

double RoundHalfEven(double x) {
    if (!std::isfinite(x)) {
        return x;
    }
    const double lower = std::floor(x);
    const double diff = x - lower;
    if (diff < 0.5) {
        return lower;
    }
    if (diff > 0.5) {
        return lower + 1;
    }
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

double CurrencyToDouble(Currency c) {
    return static_cast<double>(c.ticks) / 10000.0;
}

double DecimalToDouble(const Decimal& d) {
    // The nearest double to the decimal's exact value, read from its digits: the same on every
    // architecture, whatever its long double is.
    const double value = ParseNumber(number::ScaledText(false, MagnitudeOf(d), d.scale, "."), ".");
    return d.negative ? -value : value;
}

double ToDouble(const Variant& v, std::string_view separator) {
    switch (v.Type()) {
        case VarType::Empty:
            return 0;
        case VarType::Null:
            Fail(failure::kInvalidNull);
        case VarType::I2:
            return v.AsI2();
        case VarType::I4:
            return v.AsI4();
        case VarType::R4:
            return v.AsR4();
        case VarType::R8:
            return v.AsR8();
        case VarType::UI1:
            return v.AsUI1();
        case VarType::Currency:
            return CurrencyToDouble(v.AsCurrency());
        case VarType::Decimal:
            return DecimalToDouble(v.AsDecimal());
        case VarType::Date:
            return v.AsDate().days;
        case VarType::Boolean:
            return v.AsBoolean();
        case VarType::String:
            return ParseNumber(v.AsString(), separator);
        case VarType::Object:
            return ToDouble(DefaultOf(v), separator);
        default:
            Fail(failure::kTypeMismatch);
    }
}

int16_t ToI2(const Variant& v, std::string_view separator) {
    if (v.Type() == VarType::I2) {
        return v.AsI2();
    }
    return static_cast<int16_t>(RoundedInRange(v, separator, -32768.0, 32767.0));
}

int32_t ToI4(const Variant& v, std::string_view separator) {
    if (v.Type() == VarType::I4) {
        return v.AsI4();
    }
    return static_cast<int32_t>(RoundedInRange(v, separator, -2147483648.0, 2147483647.0));
}

uint8_t ToUI1(const Variant& v, std::string_view separator) {
    if (v.Type() == VarType::UI1) {
        return v.AsUI1();
    }
    return static_cast<uint8_t>(RoundedInRange(v, separator, 0.0, 255.0));
}

float ToR4(const Variant& v, std::string_view separator) {
    if (v.Type() == VarType::R4) {
        return v.AsR4();
    }
    const double d = ToDouble(v, separator);
    if (std::isnan(d)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (std::fabs(d) > static_cast<double>(FLT_MAX)) {
        Fail(failure::kOverflow);
    }
    return static_cast<float>(d);
}

Currency ToCurrency(const Variant& v, std::string_view separator) {
    if (v.Type() == VarType::Currency) {
        return v.AsCurrency();
    }
    const double ticks = RoundHalfEven(ToDouble(v, separator) * 10000.0);
    // 2^63 itself does not fit; every double below it does.
    constexpr double kLimit = 9223372036854775808.0;
    if (std::isnan(ticks) || ticks >= kLimit || ticks < -kLimit) {
        Fail(failure::kOverflow);
    }
    return Currency{static_cast<int64_t>(ticks)};
}

Decimal ToDecimal(const Variant& v, std::string_view separator) {
    if (v.Type() == VarType::Decimal) {
        return v.AsDecimal();
    }
    const double x = ToDouble(v, separator);
    constexpr double kLimit = 79228162514264337593543950336.0;  // 2^96
    if (!std::isfinite(x) || std::fabs(x) >= kLimit) {
        Fail(failure::kOverflow);
    }
    Decimal result;
    result.negative = std::signbit(x) && x != 0;
    if (x == 0) {
        return result;
    }
    // The decimal takes the value as it is shown: its 15 significant digits.
    const number::Digits d = number::SignificantDigits(x);
    std::string digits = d.digits;
    int scale = 14 - d.exponent;
    bool up = false;
    if (scale > 28) {
        // Even with no digit kept, the first dropped one may round up to the smallest unit.
        if (static_cast<int>(digits.size()) < scale - 28) {
            return Decimal{};
        }
        const size_t keep = digits.size() - static_cast<size_t>(scale - 28);
        up = digits[keep] >= '5';
        digits.resize(keep);
        scale = 28;
    }
    Magnitude m = 0;
    for (char c : digits) {
        m = m * 10 + static_cast<uint32_t>(c - '0');
    }
    m = m + (up ? 1 : 0);
    for (; scale < 0; ++scale) {
        m = m * 10;
    }
    while (scale > 0 && m % 10 == 0) {
        m = m / 10;
        --scale;
    }
    result.hi = static_cast<uint32_t>(m.High());
    result.lo = m.Low();
    result.scale = static_cast<uint8_t>(scale);
    return result;
}

bool ToBool(const Variant& v, std::string_view separator) {
    if (v.Type() == VarType::Object) {
        return ToBool(DefaultOf(v), separator);
    }
    if (const auto word = BooleanWord(v)) {
        return *word;
    }
    return ToDouble(v, separator) != 0;
}

std::string ToText(const Variant& v, std::string_view separator) {
    switch (v.Type()) {
        case VarType::Empty:
            return "";
        case VarType::Null:
            Fail(failure::kInvalidNull);
        case VarType::I2:
            return std::to_string(v.AsI2());
        case VarType::I4:
            return std::to_string(v.AsI4());
        case VarType::UI1:
            return std::to_string(v.AsUI1());
        case VarType::R4:
            return NumberTextSingle(v.AsR4(), separator);
        case VarType::R8:
            return NumberText(v.AsR8(), separator);
        case VarType::Date:
            return NumberText(v.AsDate().days, separator);
        case VarType::Boolean:
            return v.AsBoolean() != 0 ? "True" : "False";
        case VarType::String:
            return v.AsString();
        case VarType::Currency: {
            const int64_t ticks = v.AsCurrency().ticks;
            // Unsigned negation, so that the smallest currency has its magnitude too.
            const uint64_t units =
                ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
            return number::ScaledText(ticks < 0, units, 4, separator);
        }
        case VarType::Decimal: {
            const Decimal d = v.AsDecimal();
            return number::ScaledText(d.negative, MagnitudeOf(d), d.scale, separator);
        }
        case VarType::Object:
            return ToText(DefaultOf(v), separator);
        default:
            Fail(failure::kTypeMismatch);
    }
}

bool EqualsTrue(const Variant& v, std::string_view separator) {
    if (v.Type() == VarType::Object) {
        return EqualsTrue(DefaultOf(v), separator);
    }
    if (v.Type() == VarType::Boolean) {
        return v.AsBoolean() == kTrue;
    }
    if (const auto word = BooleanWord(v)) {
        return *word;
    }
    return ToDouble(v, separator) == kTrue;
}

}  // namespace kelvo
