#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as scripts write them and as transcripts print them: always with ".", never in the
// notation of the locale the keypad is given.
namespace kelvo::sim {

// C's %.15g: 15 significant digits, "-0" for negative zero, "inf", "-inf" and "nan".
std::string FormatNumber(double x);

// A decimal integer with an optional sign, within [low, high]; nothing when it is not one.
std::optional<int64_t> ReadInteger(std::string_view text, int64_t low, int64_t high);

// A number in C syntax: sign, digits, ".", exponent, or "nan", "inf", "-inf". Nothing when it does
// not parse or lies beyond the range of a double.
std::optional<double> ReadReal(std::string_view text);

// A plain decimal number: optional sign, digits, optional "." and digits, one digit at least.
struct DecimalText {
    bool negative = false;
    std::string whole;
    std::string fraction;
};
std::optional<DecimalText> ReadDecimalText(std::string_view text);

}  // namespace kelvo::sim
