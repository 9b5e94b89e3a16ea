#pragma once

#include <charconv>
#include <string>

#include "platform/Export.h"

// Floating-point numbers as text, written and read as std::to_chars and std::from_chars do in the
// C locale. A standard library without their floating-point forms (emscripten's libc++) gets the
// portable forms, which the tests hold to the standard ones, so every build gives the same texts
// and the same values.
namespace kelvo::number {

// printf's "%.*g": `precision` significant digits, trailing zeros dropped, the exponent form
// ("1e+15") below 1e-4 and from 10^precision on.
KELVO_EXPORT std::string GeneralText(double x, int precision);

// printf's "%.*e": one digit, the point, `precision` digits and the exponent ("1.50e+02").
KELVO_EXPORT std::string ScientificText(double x, int precision);

// std::from_chars of a double: no leading plus, no blanks; a magnitude beyond a double's range,
// either way, is result_out_of_range and leaves the value as it was.
KELVO_EXPORT std::from_chars_result ReadDouble(const char* first, const char* last, double& value);

namespace portable {
std::string GeneralText(double x, int precision);
std::string ScientificText(double x, int precision);
std::from_chars_result ReadDouble(const char* first, const char* last, double& value);
}  // namespace portable

}  // namespace kelvo::number
