#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "platform/Export.h"

namespace kelvo {

class Dispatch;

// The automation type codes; hosts and scripts name types by these numbers.
enum class VarType : uint16_t {
    Empty = 0,
    Null = 1,
    I2 = 2,
    I4 = 3,
    R4 = 4,
    R8 = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Error = 10,
    Boolean = 11,
    Decimal = 14,
    UI1 = 17,
};

// Booleans on the automation interface are 16-bit: True is all bits set.
inline constexpr int16_t kTrue = -1;
inline constexpr int16_t kFalse = 0;
inline constexpr int16_t ToBoolean16(bool b) {
    return b ? kTrue : kFalse;
}

// A fixed-point amount in ten-thousandths.
struct Currency {
    int64_t ticks = 0;
    friend bool operator==(const Currency&, const Currency&) = default;
};

// A 96-bit magnitude with its sign and a decimal scale of 0 to 28.
struct Decimal {
    uint32_t hi = 0;
    uint64_t lo = 0;
    bool negative = false;
    uint8_t scale = 0;
    friend bool operator==(const Decimal&, const Decimal&) = default;
};

// Days since 30 December 1899, the fraction being the time of day.
struct Date {
    double days = 0;
    friend bool operator==(const Date&, const Date&) = default;
};

// An error code carried as a value.
struct ErrorCode {
    int32_t code = 0;
    friend bool operator==(const ErrorCode&, const ErrorCode&) = default;
};

// A value as the automation world passes it: its type travels with it.
class KELVO_EXPORT Variant {
  public:
    Variant() = default;
    Variant(int16_t v) : value_(v) {}
    Variant(int32_t v) : value_(v) {}
    Variant(float v) : value_(v) {}
    Variant(double v) : value_(v) {}
    Variant(uint8_t v) : value_(v) {}
    Variant(Currency v) : value_(v) {}
    Variant(Decimal v) : value_(v) {}
    Variant(Date v) : value_(v) {}
    Variant(ErrorCode v) : value_(v) {}
    Variant(std::string v) : value_(std::move(v)) {}
    Variant(const char* v) : value_(std::string(v)) {}
    Variant(std::shared_ptr<Dispatch> v) : value_(std::move(v)) {}
    // A bool would silently pick a numeric type; Booleans are made with Boolean().
    Variant(bool) = delete;

    static Variant Null();
    static Variant Boolean(bool b);

    VarType Type() const;
    bool IsEmpty() const { return Type() == VarType::Empty; }
    bool IsNumeric() const;

    // The held value; each fails with a type mismatch when the variant holds another type.
    int16_t AsI2() const;
    int32_t AsI4() const;
    float AsR4() const;
    double AsR8() const;
    uint8_t AsUI1() const;
    Currency AsCurrency() const;
    Decimal AsDecimal() const;
    Date AsDate() const;
    ErrorCode AsError() const;
    int16_t AsBoolean() const;
    const std::string& AsString() const;
    const std::shared_ptr<Dispatch>& AsObject() const;

    friend bool operator==(const Variant&, const Variant&) = default;

  private:
    struct NullValue {
        friend bool operator==(const NullValue&, const NullValue&) = default;
    };
    struct BooleanValue {
        int16_t value = 0;
        friend bool operator==(const BooleanValue&, const BooleanValue&) = default;
    };

    std::variant<std::monostate, NullValue, int16_t, int32_t, float, double, Currency, Date,
                 std::string, std::shared_ptr<Dispatch>, ErrorCode, BooleanValue, Decimal, uint8_t>
        value_;
};

}  // namespace kelvo
