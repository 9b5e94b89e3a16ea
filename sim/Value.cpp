#include "Value.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "Numbers.h"
#include "ScriptError.h"
#include "platform/Conversions.h"
#include "platform/Dispatch.h"
#include "platform/Magnitude.h"
#include "platform/ValueTypes.h"

namespace kelvo::sim {

namespace {

using number::Magnitude;

constexpr int kCurrencyDecimals = 4;
constexpr size_t kDecimalMaxScale = 28;
constexpr Magnitude kDecimalLimit = Magnitude::Bit(96);
// Beyond this a magnitude cannot come back into any range we read.
constexpr Magnitude kReadLimit = Magnitude::Bit(100);

std::optional<Magnitude> DigitsValue(std::string_view digits) {
    Magnitude m = 0;
    for (const char c : digits) {
        m = m * 10 + static_cast<uint32_t>(c - '0');
        if (m >= kReadLimit) {
            return std::nullopt;
        }
    }
    return m;
}

// Rounds to four decimals, a tie going to the even neighbour, on the digits as written.
std::optional<Variant> ReadCurrency(std::string_view text) {
    const auto d = ReadDecimalText(text);
    if (!d) {
        return std::nullopt;
    }
    std::string kept = d->fraction.substr(0, std::min<size_t>(d->fraction.size(), 4));
    kept.append(kCurrencyDecimals - kept.size(), '0');
    const std::string rest = d->fraction.size() > 4 ? d->fraction.substr(4) : "";
    auto m = DigitsValue(d->whole + kept);
    if (!m) {
        return std::nullopt;
    }
    if (!rest.empty()) {
        const bool beyondHalf = rest.find_first_not_of('0', 1) != std::string::npos;
        if (rest[0] > '5' || (rest[0] == '5' && (beyondHalf || *m % 2 == 1))) {
            *m = *m + 1;
        }
    }
    const uint64_t limit = static_cast<uint64_t>(INT64_MAX) + (d->negative ? 1 : 0);
    if (*m > limit) {
        return std::nullopt;
    }
    // Two's complement: the negation of a magnitude up to 2^63 as a 64-bit integer.
    const uint64_t magnitude = m->Low();
    const int64_t ticks = static_cast<int64_t>(d->negative ? 0 - magnitude : magnitude);
    return Variant(Currency{ticks});
}

std::optional<Variant> ReadDecimal(std::string_view text) {
    const auto d = ReadDecimalText(text);
    if (!d || d->fraction.size() > kDecimalMaxScale) {
        return std::nullopt;
    }
    const auto m = DigitsValue(d->whole + d->fraction);
    if (!m || *m >= kDecimalLimit) {
        return std::nullopt;
    }
    Decimal value;
    value.hi = static_cast<uint32_t>(m->High());
    value.lo = m->Low();
    value.negative = d->negative && *m != 0;
    value.scale = static_cast<uint8_t>(d->fraction.size());
    return Variant(value);
}

template <class T>
std::optional<Variant> ReadWhole(std::string_view text) {
    const auto n = ReadInteger(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    if (!n) {
        return std::nullopt;
    }
    return Variant(static_cast<T>(*n));
}

std::optional<Variant> ReadBoolean(std::string_view text) {
    if (text == "true" || text == "false") {
        return Variant::Boolean(text == "true");
    }
    return std::nullopt;
}

template <class Make>
std::optional<Variant> ReadRealAs(std::string_view text, Make make) {
    const auto x = ReadReal(text);
    if (!x) {
        return std::nullopt;
    }
    return make(*x);
}

// How a script writes a value of each type after the type's name and a colon.
struct Form {
    VarType type;
    const char* takes;
    std::optional<Variant> (*read)(std::string_view);
};

const std::array<Form, 10> kForms = {{
    {VarType::I2, "a 16-bit integer", ReadWhole<int16_t>},
    {VarType::I4, "a 32-bit integer", ReadWhole<int32_t>},
    {VarType::UI1, "a byte, 0 to 255", ReadWhole<uint8_t>},
    {VarType::R4, "a number",
     [](std::string_view t) {
         return ReadRealAs(t, [](double x) { return Variant(ToSingleOrInfinity(x)); });
     }},
    {VarType::R8, "a number",
     [](std::string_view t) { return ReadRealAs(t, [](double x) { return Variant(x); }); }},
    {VarType::Currency, "a decimal number within the currency range", ReadCurrency},
    {VarType::Decimal, "a decimal number of at most 28 decimals and 96 bits", ReadDecimal},
    {VarType::Boolean, "true or false", ReadBoolean},
    {VarType::String, "any text",
     [](std::string_view t) { return std::optional(Variant(std::string(t))); }},
    {VarType::Date, "a number of days",
     [](std::string_view t) { return ReadRealAs(t, [](double x) { return Variant(Date{x}); }); }},
}};

// FAIL passed as an argument: it fails when the keypad reads it.
class FailingValue : public Dispatch {
  public:
    std::string TypeName() const override { return "FAIL"; }
    Variant DefaultValue() override { throw ReadFailure(); }
};

std::string Named(const Variant& v, std::string_view text) {
    return std::string(ValueTypeOf(v.Type()).name) + ":" + std::string(text);
}

}  // namespace

Failure ReadFailure() {
    return Failure(failure::kInvalidCall, "sim");
}

Variant ArgumentValue(const ScriptValue& value) {
    if (value.fails) {
        return Variant(std::shared_ptr<Dispatch>(std::make_shared<FailingValue>()));
    }
    return value.value;
}

float ToSingleOrInfinity(double x) {
    if (std::isfinite(x) && std::fabs(x) > static_cast<double>(FLT_MAX)) {
        // Halfway between the largest single and the next power of two rounds up to infinity.
        const double halfway = static_cast<double>(FLT_MAX) + 0x1p103;
        const float rounded =
            std::fabs(x) >= halfway ? std::numeric_limits<float>::infinity() : FLT_MAX;
        return std::signbit(x) ? -rounded : rounded;
    }
    return static_cast<float>(x);
}

ScriptValue ParseValue(std::string_view token) {
    if (token == "EMPTY") {
        return {};
    }
    if (token == "NULL") {
        return {Variant::Null(), false};
    }
    if (token == "FAIL") {
        return {Variant(), true};
    }
    const auto colon = token.find(':');
    const std::string_view prefix = token.substr(0, colon);
    for (const Form& form : kForms) {
        if (colon == std::string_view::npos || ValueTypeOf(form.type).name != prefix) {
            continue;
        }
        if (auto v = form.read(token.substr(colon + 1))) {
            return {std::move(*v), false};
        }
        throw ScriptError("bad value " + QuotedToken(token) + ": " + std::string(prefix) +
                          " takes " + form.takes);
    }
    throw ScriptError("bad value " + QuotedToken(token));
}

std::string FormatValue(const ScriptValue& value) {
    return value.fails ? "FAIL" : FormatVariant(value.value);
}

std::string FormatVariant(const Variant& v) {
    switch (v.Type()) {
        case VarType::Empty:
        case VarType::Null:
        case VarType::Object:
            return std::string(ValueTypeOf(v.Type()).name);
        case VarType::I2:
            return Named(v, std::to_string(v.AsI2()));
        case VarType::I4:
            return Named(v, std::to_string(v.AsI4()));
        case VarType::UI1:
            return Named(v, std::to_string(v.AsUI1()));
        case VarType::R4:
            return Named(v, FormatNumber(v.AsR4()));
        case VarType::R8:
            return Named(v, FormatNumber(v.AsR8()));
        case VarType::Currency:
            return Named(v, FormatNumber(CurrencyToDouble(v.AsCurrency())));
        case VarType::Decimal:
            return Named(v, FormatNumber(DecimalToDouble(v.AsDecimal())));
        case VarType::Date:
            return Named(v, FormatNumber(v.AsDate().days));
        case VarType::String:
            return Named(v, v.AsString());
        case VarType::Boolean:
            return Named(v, v.AsBoolean() != kFalse ? "true" : "false");
        case VarType::Error:
            return Named(v, std::to_string(v.AsError().code));
    }
    return "VT:" + std::to_string(static_cast<int>(v.Type()));
}

}  // namespace kelvo::sim
