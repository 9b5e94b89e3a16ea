#include "platform/Variant.h"

#include <array>

#include "platform/Failure.h"

namespace kelvo {

namespace {

// Index of each alternative of the storage, in its declared order.
constexpr std::array<VarType, 14> kTypeOfIndex = {
    VarType::Empty, VarType::Null,     VarType::I2,      VarType::I4,     VarType::R4,
    VarType::R8,    VarType::Currency, VarType::Date,    VarType::String, VarType::Object,
    VarType::Error, VarType::Boolean,  VarType::Decimal, VarType::UI1};

template <class T, class V>
const T& Held(const V& value) {
    if (const T* p = std::get_if<T>(&value)) {
        return *p;
    }
    throw Failure(failure::kTypeMismatch);
}

}  // namespace

Variant Variant::Null() {
    Variant v;
    v.value_ = NullValue{};
    return v;
}

Variant Variant::Boolean(bool b) {
    Variant v;
    v.value_ = BooleanValue{ToBoolean16(b)};
    return v;
}

VarType Variant::Type() const {
    return kTypeOfIndex.at(value_.index());
}

bool Variant::IsNumeric() const {
    switch (Type()) {
        case VarType::I2:
        case VarType::I4:
        case VarType::R4:
        case VarType::R8:
        case VarType::Currency:
        case VarType::Boolean:
        case VarType::Decimal:
        case VarType::UI1:
            return true;
        default:
            return false;
    }
}

int16_t Variant::AsI2() const {
    return Held<int16_t>(value_);
}
int32_t Variant::AsI4() const {
    return Held<int32_t>(value_);
}
float Variant::AsR4() const {
    return Held<float>(value_);
}
double Variant::AsR8() const {
    return Held<double>(value_);
}
uint8_t Variant::AsUI1() const {
    return Held<uint8_t>(value_);
}
Currency Variant::AsCurrency() const {
    return Held<Currency>(value_);
}
Decimal Variant::AsDecimal() const {
    return Held<Decimal>(value_);
}
Date Variant::AsDate() const {
    return Held<Date>(value_);
}
ErrorCode Variant::AsError() const {
    return Held<ErrorCode>(value_);
}
int16_t Variant::AsBoolean() const {
    return Held<BooleanValue>(value_).value;
}
const std::string& Variant::AsString() const {
    return Held<std::string>(value_);
}
const std::shared_ptr<Dispatch>& Variant::AsObject() const {
    return Held<std::shared_ptr<Dispatch>>(value_);
}

}  // namespace kelvo
