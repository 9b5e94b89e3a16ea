#include "OpStream.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>

namespace kelvo::fuzz {

namespace {

// Values a host field or parameter may carry that have broken number handling elsewhere.
const std::array<double, 16> kDoubles = {std::numeric_limits<double>::quiet_NaN(),
                                         std::numeric_limits<double>::infinity(),
                                         -std::numeric_limits<double>::infinity(),
                                         1e308,
                                         -1e308,
                                         -0.0,
                                         1e300,
                                         DBL_MAX,
                                         std::numeric_limits<double>::denorm_min(),
                                         0.5,
                                         2.675,
                                         -2.5,
                                         99.995,
                                         1e15,
                                         1e-5,
                                         4e9};

const std::array<std::string_view, 20> kTexts = {
    "",      "abc",    "1e400", "&HFFFFFFFFFF", "&HFFFFFFFF",
    "&O777", "-",      ",",     "1,5",          "99.5",
    " 7 ",   "1e-400", "nan",   "inf",          "True",
    "-0",    "12,5,3", "1E+15", "\t-3\n",       "999999999999999999999999999999"};

const std::array<int32_t, 12> kInts = {32767, -32768, 40000, -3,  28,    29,
                                       255,   0,      -1,    300, 32768, 2147483647};

// A byte decodes to one of E's values by the share of the 256 codes each value has: the first
// value takes what the others leave, code 0 among them. A value with few codes is one that a
// random byte seldom reaches; the writer gives each value its first code.
template <class E>
struct Codes {
    std::array<E, 256> decode{};
    std::array<uint8_t, static_cast<size_t>(E::Count)> encode{};
};

template <class E>
constexpr Codes<E> MakeCodes(const std::array<uint8_t, static_cast<size_t>(E::Count)>& weights) {
    Codes<E> codes;
    size_t others = 0;
    for (size_t i = 1; i < weights.size(); ++i) {
        if (weights[i] == 0) {
            throw "every value but the first needs a weight";
        }
        others += weights[i];
    }
    size_t code = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        codes.encode[i] = static_cast<uint8_t>(code);
        for (size_t n = i == 0 ? 256 - others : weights[i]; n > 0; --n) {
            codes.decode[code++] = static_cast<E>(i);
        }
    }
    return codes;
}

// Changing the locale and injecting faults on the field leave the keypads unchecked until their
// next clean activation, so they are rare; Nothing, an op that does nothing, takes the rest.
constexpr auto kOpCodes = MakeCodes<Op>({0, 2, 8, 8, 8, 8, 8, 8, 2, 8, 8, 8, 8, 8, 8, 8, 8,
                                         8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8});
// A value whose reading fails makes its field faulty.
constexpr auto kValueCodes =
    MakeCodes<ValueKind>({0, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 2});
// A DecPoint that is no number blinds the text check as long as the field keeps it, so the kinds
// that seldom read as a number (null, texts, errors, objects) are rare there too.
constexpr auto kDecPointCodes =
    MakeCodes<ValueKind>({0, 2, 14, 14, 14, 14, 14, 14, 2, 14, 14, 14, 2, 2, 14, 4, 14, 2});
static_assert(kOpCodes.decode[0] == Op::Nothing && kOpCodes.decode[255] == Op::Automation);
static_assert(kValueCodes.decode[0] == ValueKind::Empty &&
              kValueCodes.decode[255] == ValueKind::Fail);
static_assert(kDecPointCodes.decode[0] == ValueKind::Empty &&
              kDecPointCodes.decode[255] == ValueKind::Fail);

const Codes<ValueKind>& ValueCodes(bool decPoint) {
    return decPoint ? kDecPointCodes : kValueCodes;
}

template <class T>
T Bits(uint64_t raw) {
    using U = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
    return std::bit_cast<T>(static_cast<U>(raw));
}

}  // namespace

bool IsDecPoint(const Step& step, size_t index) {
    return (step.op == Op::Field && index == kDecPoint) ||
           (step.op == Op::Set && step.bytes.at(0) % kMembers.size() == kDecPoint);
}

std::string_view Layout(Op op) {
    static constexpr std::array<std::string_view, static_cast<size_t>(Op::Count)> kLayouts = {
        "",  "b",  "ff", "btv", "b", "bt", "btvvvv", "bv",   "bb",  "bbbb", "bb",
        "b", "b",  "b",  "",    "",  "",   "ff",     "vvvu", "",    "b",    "b",
        "b", "bb", "bb", "b",   "u", "",   "",       "bb",   "bbb", "",     "bbbvvvvt"};
    return kLayouts.at(static_cast<size_t>(op));
}

uint8_t Reader::Byte() {
    return pos_ < size_ ? data_[pos_++] : 0;
}

uint16_t Reader::U16() {
    const uint16_t lo = Byte();
    return static_cast<uint16_t>(lo | (Byte() << 8));
}

uint32_t Reader::U32() {
    const uint32_t lo = U16();
    return lo | (static_cast<uint32_t>(U16()) << 16);
}

uint64_t Reader::U64() {
    const uint64_t lo = U32();
    return lo | (static_cast<uint64_t>(U32()) << 32);
}

std::string Reader::Text() {
    std::string text;
    for (uint8_t n = Byte(); n > 0 && !AtEnd(); --n) {
        text.push_back(static_cast<char>(Byte()));
    }
    return text;
}

Step Reader::ReadStep(const std::shared_ptr<Dispatch>& object) {
    Step step;
    step.op = kOpCodes.decode[Byte()];
    for (const char operand : Layout(step.op)) {
        switch (operand) {
            case 'b':
                step.bytes.push_back(Byte());
                break;
            case 'f':
                step.floats.push_back(Bits<float>(U32()));
                break;
            case 'u':
                step.number = U16();
                break;
            case 't':
                step.text = Text();
                break;
            default:
                step.values.push_back(ReadValue(object, IsDecPoint(step, step.values.size())));
                break;
        }
    }
    return step;
}

Value Reader::ReadValue(const std::shared_ptr<Dispatch>& object, bool decPoint) {
    const ValueKind kind = ValueCodes(decPoint).decode[Byte()];
    switch (kind) {
        case ValueKind::Empty:
            return {};
        case ValueKind::Null:
            return {Variant::Null()};
        case ValueKind::I2:
            return {Variant(static_cast<int16_t>(U16()))};
        case ValueKind::I4:
            return {Variant(static_cast<int32_t>(U32()))};
        case ValueKind::R4:
            return {Variant(Bits<float>(U32()))};
        case ValueKind::R8:
            return {Variant(Bits<double>(U64()))};
        case ValueKind::Currency:
            return {Variant(Currency{static_cast<int64_t>(U64())})};
        case ValueKind::Date:
            return {Variant(Date{Bits<double>(U64())})};
        case ValueKind::String:
            return {Variant(Text())};
        case ValueKind::Boolean:
            return {Variant::Boolean(Byte() % 2 == 1)};
        case ValueKind::Decimal: {
            Decimal d;
            d.hi = U32();
            d.lo = U64();
            const uint8_t b = Byte();
            d.negative = b % 2 == 1;
            d.scale = static_cast<uint8_t>((b >> 1) % 29);
            return {Variant(d)};
        }
        case ValueKind::UI1:
            return {Variant(Byte())};
        case ValueKind::Error:
            return {Variant(ErrorCode{static_cast<int32_t>(U32())})};
        case ValueKind::Object:
            return {Variant(object)};
        case ValueKind::SpecialDouble:
            return {Variant(kDoubles[Byte() % kDoubles.size()])};
        case ValueKind::SpecialText:
            return {Variant(std::string(kTexts[Byte() % kTexts.size()]))};
        case ValueKind::SpecialInt: {
            const int32_t n = kInts[Byte() % kInts.size()];
            if (n >= INT16_MIN && n <= INT16_MAX && Byte() % 2 == 0) {
                return {Variant(static_cast<int16_t>(n))};
            }
            return {Variant(n)};
        }
        case ValueKind::Fail:
        case ValueKind::Count:
            break;
    }
    return {Variant(), true};
}

void Writer::WriteStep(const Step& step) {
    Byte(kOpCodes.encode[static_cast<size_t>(step.op)]);
    size_t b = 0;
    size_t f = 0;
    size_t v = 0;
    for (const char operand : Layout(step.op)) {
        switch (operand) {
            case 'b':
                Byte(step.bytes.at(b++));
                break;
            case 'f':
                U32(std::bit_cast<uint32_t>(step.floats.at(f++)));
                break;
            case 'u':
                U16(step.number);
                break;
            case 't':
                Text(step.text);
                break;
            default:
                WriteValue(step.values.at(v), IsDecPoint(step, v));
                ++v;
                break;
        }
    }
}

void Writer::U16(uint16_t v) {
    Byte(static_cast<uint8_t>(v));
    Byte(static_cast<uint8_t>(v >> 8));
}

void Writer::U32(uint32_t v) {
    U16(static_cast<uint16_t>(v));
    U16(static_cast<uint16_t>(v >> 16));
}

void Writer::U64(uint64_t v) {
    U32(static_cast<uint32_t>(v));
    U32(static_cast<uint32_t>(v >> 32));
}
void Writer::Text(std::string_view text) {
    const size_t n = std::min<size_t>(text.size(), 255);
    Byte(static_cast<uint8_t>(n));
    for (size_t i = 0; i < n; ++i) {
        Byte(static_cast<uint8_t>(text[i]));
    }
}

void Writer::WriteValue(const Value& value, bool decPoint) {
    auto kind = [&](ValueKind k) { Byte(ValueCodes(decPoint).encode[static_cast<size_t>(k)]); };
    if (value.fails) {
        kind(ValueKind::Fail);
        return;
    }
    const Variant& v = value.variant;
    switch (v.Type()) {
        case VarType::Null:
            kind(ValueKind::Null);
            break;
        case VarType::I2:
            kind(ValueKind::I2);
            U16(static_cast<uint16_t>(v.AsI2()));
            break;
        case VarType::I4:
            kind(ValueKind::I4);
            U32(static_cast<uint32_t>(v.AsI4()));
            break;
        case VarType::R4:
            kind(ValueKind::R4);
            U32(std::bit_cast<uint32_t>(v.AsR4()));
            break;
        case VarType::R8:
            kind(ValueKind::R8);
            U64(std::bit_cast<uint64_t>(v.AsR8()));
            break;
        case VarType::Currency:
            kind(ValueKind::Currency);
            U64(static_cast<uint64_t>(v.AsCurrency().ticks));
            break;
        case VarType::Date:
            kind(ValueKind::Date);
            U64(std::bit_cast<uint64_t>(v.AsDate().days));
            break;
        case VarType::String:
            kind(ValueKind::String);
            Text(v.AsString());
            break;
        case VarType::Boolean:
            kind(ValueKind::Boolean);
            Byte(v.AsBoolean() != 0 ? 1 : 0);
            break;
        case VarType::Decimal: {
            const Decimal d = v.AsDecimal();
            kind(ValueKind::Decimal);
            U32(d.hi);
            U64(d.lo);
            Byte(static_cast<uint8_t>((d.scale << 1) | (d.negative ? 1 : 0)));
            break;
        }
        case VarType::UI1:
            kind(ValueKind::UI1);
            Byte(v.AsUI1());
            break;
        case VarType::Error:
            kind(ValueKind::Error);
            U32(static_cast<uint32_t>(v.AsError().code));
            break;
        default:
            kind(ValueKind::Empty);
            break;
    }
}

}  // namespace kelvo::fuzz
