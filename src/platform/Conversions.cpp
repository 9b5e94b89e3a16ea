#include "platform/Conversions.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/Dispatch.h"
#include "platform/Failure.h"

namespace kelvo {

namespace {

__extension__ typedef unsigned __int128 Magnitude;

[[noreturn]] void Fail(int32_t number) {
    throw Failure(number);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Whether a plain number's leading digit stands below the units place, so that a magnitude
// beyond a double's range is tiny rather than huge. Leading zeros count as much as the exponent.
bool BelowOne(std::string_view plain) {
    const size_t e = plain.find('e');
    const std::string_view mantissa = plain.substr(0, e);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t lead = mantissa.find_first_of("123456789");
    if (lead == std::string_view::npos) {
        return true;
    }
    const long long size = static_cast<long long>(mantissa.size());
    long long power = lead < point ? static_cast<long long>(point - lead) - 1
                                   : -static_cast<long long>(lead - point);
    if (e == std::string_view::npos) {
        return power < 0;
    }
    std::string_view digits = plain.substr(e + 1);
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    long long exponent = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    (void)ptr;
    // The leading digit's place is within the mantissa's length; a larger exponent decides alone.
    if (ec == std::errc::result_out_of_range || exponent > size || exponent < -size) {
        return digits.front() == '-';
    }
    return power + exponent < 0;
}

// Reads a plain number with "." as its point and "e" for the exponent, as std::from_chars does.
// A magnitude too small for a double is zero; one too large overflows.
double ReadPlain(const std::string& plain) {
    double value = 0;
    const char* first = plain.data();
    const char* last = first + plain.size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        if (!BelowOne(plain)) {
            Fail(failure::kOverflow);
        }
        return plain.front() == '-' ? -0.0 : 0.0;
    }
    if (ec != std::errc() || ptr != last) {
        Fail(failure::kTypeMismatch);
    }
    return value;
}

std::string WithSeparator(std::string text, std::string_view separator) {
    const auto dot = text.find('.');
    if (dot != std::string::npos) {
        text.replace(dot, 1, separator);
    }
    return text;
}

// The 15 significant decimal digits of a finite non-zero magnitude and its decimal exponent:
// |x| = 0.d1d2...d15 * 10^(exponent + 1).
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits SignificantDigits(double x) {
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                                   std::chars_format::scientific, 14);
    (void)ec;
    const std::string_view text(buffer, static_cast<size_t>(ptr - buffer));
    const auto e = text.find('e');
    Digits d;
    d.digits.push_back(text[0]);
    d.digits.append(text.substr(2, e - 2));
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    d.exponent);
    return d;
}

std::string MagnitudeText(Magnitude m) {
    if (m == 0) {
        return "0";
    }
    std::string s;
    while (m > 0) {
        s.push_back(static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    }
    std::reverse(s.begin(), s.end());
    return s;
}

// A whole number of units with `scale` decimals as text, trailing decimal zeros dropped.
std::string ScaledText(bool negative, Magnitude units, int scale, std::string_view separator) {
    std::string digits = MagnitudeText(units);
    if (static_cast<int>(digits.size()) <= scale) {
        digits.insert(0, static_cast<size_t>(scale) + 1 - digits.size(), '0');
    }
    std::string whole = digits.substr(0, digits.size() - static_cast<size_t>(scale));
    std::string fraction = digits.substr(digits.size() - static_cast<size_t>(scale));
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    std::string text = (negative && units != 0) ? "-" : "";
    text += whole;
    if (!fraction.empty()) {
        text += separator;
        text += fraction;
    }
    return text;
}

Magnitude MagnitudeOf(const Decimal& d) {
    return (static_cast<Magnitude>(d.hi) << 64) | d.lo;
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
    const long double magnitude = static_cast<long double>(MagnitudeOf(d));
    const long double value = magnitude / std::pow(10.0L, d.scale);
    return static_cast<double>(d.negative ? -value : value);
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
    const Digits d = SignificantDigits(x);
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
        m = m * 10 + static_cast<unsigned>(c - '0');
    }
    m += up ? 1 : 0;
    for (; scale < 0; ++scale) {
        m *= 10;
    }
    while (scale > 0 && m % 10 == 0) {
        m /= 10;
        --scale;
    }
    result.hi = static_cast<uint32_t>(m >> 64);
    result.lo = static_cast<uint64_t>(m);
    result.scale = static_cast<uint8_t>(scale);
    return result;
}

bool ToBool(const Variant& v, std::string_view separator) {
    if (v.Type() == VarType::Object) {
        return ToBool(DefaultOf(v), separator);
    }
    if (v.Type() == VarType::String) {
        const std::string_view text = Trim(v.AsString());
        if (EqualsNoCase(text, "true")) {
            return true;
        }
        if (EqualsNoCase(text, "false")) {
            return false;
        }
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
            const Magnitude units = ticks < 0 ? static_cast<Magnitude>(-(ticks + 1)) + 1
                                              : static_cast<Magnitude>(ticks);
            return ScaledText(ticks < 0, units, 4, separator);
        }
        case VarType::Decimal: {
            const Decimal d = v.AsDecimal();
            return ScaledText(d.negative, MagnitudeOf(d), d.scale, separator);
        }
        case VarType::Object:
            return ToText(DefaultOf(v), separator);
        default:
            Fail(failure::kTypeMismatch);
    }
}

namespace {

template <class T>
std::string GeneralText(T x, int precision, std::string_view separator) {
    char buffer[64];
    auto [ptr, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, precision);
    (void)ec;
    std::string text(buffer, ptr);
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return WithSeparator(std::move(text), separator);
}

// Reads an optional sign, digits and an optional point with digits from s at i, into plain with
// "." as its point; returns the number of digits read.
size_t ScanMantissa(std::string_view s, std::string_view point, size_t& i, std::string& plain) {
    auto isDigit = [&] { return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') {
            plain.push_back('-');
        }
        ++i;
    }
    size_t digits = 0;
    for (; isDigit(); ++digits) {
        plain.push_back(s[i++]);
    }
    if (!point.empty() && s.substr(i, point.size()) == point) {
        i += point.size();
        plain.push_back('.');
        for (; isDigit(); ++digits) {
            plain.push_back(s[i++]);
        }
    }
    return digits;
}

}  // namespace

std::string NumberText(double x, std::string_view separator) {
    return GeneralText(x, 15, separator);
}

std::string NumberTextSingle(float x, std::string_view separator) {
    return GeneralText(x, 7, separator);
}

double ParseNumber(std::string_view text, std::string_view separator) {
    const std::string_view s = Trim(text);
    std::string plain;
    size_t i = 0;
    if (ScanMantissa(s, separator, i, plain) == 0) {
        Fail(failure::kTypeMismatch);
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        plain.push_back('e');
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            plain.push_back(s[i++]);
        }
        size_t exponentDigits = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            plain.push_back(s[i++]);
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            Fail(failure::kTypeMismatch);
        }
    }
    if (i != s.size()) {
        Fail(failure::kTypeMismatch);
    }
    if (plain.back() == '.') {
        plain.pop_back();
    }
    return ReadPlain(plain);
}

double LeadingNumber(std::string_view text) {
    std::string s;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') {
            s.push_back(c);
        }
    }
    if (s.size() >= 2 && s[0] == '&' &&
        (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const bool hex = s[1] == 'H' || s[1] == 'h';
        const unsigned base = hex ? 16 : 8;
        uint64_t value = 0;
        for (size_t i = 2; i < s.size(); ++i) {
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
            unsigned digit = 0;
            if (c >= '0' && c <= '9') {
                digit = static_cast<unsigned>(c - '0');
            } else if (hex && c >= 'a' && c <= 'f') {
                digit = static_cast<unsigned>(c - 'a' + 10);
            } else {
                break;
            }
            if (digit >= base) {
                break;
            }
            value = value * base + digit;
            // An integer literal holds 32 bits at most.
            if (value > 0xFFFFFFFFu) {
                Fail(failure::kOverflow);
            }
        }
        return static_cast<double>(value);
    }
    std::string plain;
    size_t i = 0;
    if (ScanMantissa(s, ".", i, plain) == 0) {
        return 0;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            exponent.push_back(s[j++]);
        }
        const size_t start = j;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            exponent.push_back(s[j++]);
        }
        if (j > start) {
            plain += exponent;
        }
    }
    if (plain.back() == '.') {
        plain.pop_back();
    }
    return ReadPlain(plain);
}

std::string FormatPattern(double x, std::string_view pattern, std::string_view separator) {
    // No pattern at all (a keypad not yet opened) formats like any number shown to the operator.
    if (pattern.empty()) {
        return NumberText(x, separator);
    }
    size_t decimals = 0;
    if (pattern[0] != '0') {
        Fail(failure::kInvalidCall);
    }
    if (pattern.size() > 1) {
        if (pattern[1] != '.' || pattern.find_first_not_of('0', 2) != std::string_view::npos) {
            Fail(failure::kInvalidCall);
        }
        decimals = pattern.size() - 2;
    }
    if (!std::isfinite(x)) {
        Fail(failure::kOverflow);
    }
    // Digits of the rounded magnitude; `whole` integer digits followed by `decimals` decimals.
    std::string digits;
    long whole = 0;
    if (x != 0) {
        const Digits d = SignificantDigits(x);
        const long keep = d.exponent + 1 + static_cast<long>(decimals);
        if (keep >= 0) {
            digits = d.digits;
            if (static_cast<long>(digits.size()) > keep) {
                const bool up = digits[static_cast<size_t>(keep)] >= '5';
                digits.resize(static_cast<size_t>(keep));
                if (up) {
                    long i = keep - 1;
                    for (; i >= 0 && digits[static_cast<size_t>(i)] == '9'; --i) {
                        digits[static_cast<size_t>(i)] = '0';
                    }
                    if (i >= 0) {
                        ++digits[static_cast<size_t>(i)];
                    } else {
                        digits.insert(digits.begin(), '1');
                        ++whole;
                    }
                }
            } else {
                digits.append(static_cast<size_t>(keep) - digits.size(), '0');
            }
            whole += d.exponent + 1;
        }
    }
    // Left-pad so that there is at least one integer digit.
    if (whole < 1) {
        digits.insert(0, static_cast<size_t>(1 - whole), '0');
        whole = 1;
    }
    digits.resize(static_cast<size_t>(whole) + decimals, '0');
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string text = (x < 0 && !zero) ? "-" : "";
    text.append(digits, 0, static_cast<size_t>(whole));
    if (pattern.size() > 1) {
        text += separator;
        text.append(digits, static_cast<size_t>(whole), decimals);
    }
    return text;
}

bool EqualsTrue(const Variant& v, std::string_view separator) {
    if (v.Type() == VarType::Object) {
        return EqualsTrue(DefaultOf(v), separator);
    }
    if (v.Type() == VarType::Boolean) {
        return v.AsBoolean() == kTrue;
    }
    if (v.Type() == VarType::String) {
        const std::string_view text = Trim(v.AsString());
        if (EqualsNoCase(text, "true")) {
            return true;
        }
        if (EqualsNoCase(text, "false")) {
            return false;
        }
    }
    return ToDouble(v, separator) == kTrue;
}

}  // namespace kelvo
