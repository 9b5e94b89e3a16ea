#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Export.h"
#include "platform/Variant.h"

// The conversions the keypad relies on, with their rounding, overflow and locale rules.
// `separator` is always the locale's decimal separator as one character of text; the functions
// never consult the C library's locale, so a host that calls setlocale() changes nothing here.
// An object converts as the value of its default member (Dispatch::DefaultValue).
namespace kelvo {

// Nearest integer, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
KELVO_EXPORT double RoundHalfEven(double x);

KELVO_EXPORT double ToDouble(const Variant& v, std::string_view separator);
KELVO_EXPORT int16_t ToI2(const Variant& v, std::string_view separator);
KELVO_EXPORT int32_t ToI4(const Variant& v, std::string_view separator);
KELVO_EXPORT float ToR4(const Variant& v, std::string_view separator);
KELVO_EXPORT Currency ToCurrency(const Variant& v, std::string_view separator);
KELVO_EXPORT Decimal ToDecimal(const Variant& v, std::string_view separator);
KELVO_EXPORT uint8_t ToUI1(const Variant& v, std::string_view separator);
// A number is True when non-zero; a text is "True" or "False" in any case, or a number.
KELVO_EXPORT bool ToBool(const Variant& v, std::string_view separator);
// The text form of any value: numbers as NumberText, Booleans as "True"/"False".
KELVO_EXPORT std::string ToText(const Variant& v, std::string_view separator);

KELVO_EXPORT double CurrencyToDouble(Currency c);
KELVO_EXPORT double DecimalToDouble(const Decimal& d);

// The locale's default text of a number: 15 significant digits (7 for singles), no grouping,
// exponent form for very large and very small magnitudes ("1E+15", "1E-05").
KELVO_EXPORT std::string NumberText(double x, std::string_view separator);
KELVO_EXPORT std::string NumberTextSingle(float x, std::string_view separator);

// A text in the locale's notation read as a number: blanks around it, a sign, digits with the
// separator, an exponent. Anything else fails with a type mismatch; too large fails with overflow.
KELVO_EXPORT double ParseNumber(std::string_view text, std::string_view separator);

// The leading number of a text: blanks anywhere are ignored, reading stops at the first character
// that cannot continue the number, "&H" and "&O" read hexadecimal and octal, nothing gives 0.
// Only the point is a decimal point.
KELVO_EXPORT double LeadingNumber(std::string_view text);

// Formats with a pattern "0" or "0." followed by zeros: all integer digits, exactly as many
// decimals as the pattern has zeros after the point, a half rounded away from zero. An empty
// pattern gives the number's text form (NumberText).
KELVO_EXPORT std::string FormatPattern(double x, std::string_view pattern,
                                       std::string_view separator);

// The comparison of a value with the Boolean True (-1); a numeric 1 is not True.
KELVO_EXPORT bool EqualsTrue(const Variant& v, std::string_view separator);

}  // namespace kelvo
