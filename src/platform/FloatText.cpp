#include "platform/FloatText.h"

#include <iterator>

// The standard library's own conversions where it has them; the portable ones elsewhere.
namespace kelvo::number {

#if defined(__cpp_lib_to_chars)

namespace {

std::string Written(double x, std::chars_format format, int precision) {
    // Room for the 17 digits a double has at most, with sign, point, zeros and exponent.
    char buffer[128];
    const auto [end, ec] =
        std::to_chars(std::begin(buffer), std::end(buffer), x, format, precision);
    (void)ec;
    return std::string(buffer, end);
}

}  // namespace

std::string GeneralText(double x, int precision) {
    return Written(x, std::chars_format::general, precision);
}

std::string ScientificText(double x, int precision) {
    return Written(x, std::chars_format::scientific, precision);
}

std::from_chars_result ReadDouble(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

#else

std::string GeneralText(double x, int precision) {
    return portable::GeneralText(x, precision);
}

std::string ScientificText(double x, int precision) {
    return portable::ScientificText(x, precision);
}

std::from_chars_result ReadDouble(const char* first, const char* last, double& value) {
    return portable::ReadDouble(first, last, value);
}

#endif

}  // namespace kelvo::number
