#define FMT_HEADER_ONLY
// No locale: the conversions are those of the C locale, and the locale facets would make the
// WebAssembly module a third larger.
#define FMT_STATIC_THOUSANDS_SEPARATOR ','
#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <cmath>

#include "platform/FloatText.h"

// The conversions for a standard library without floating-point to_chars and from_chars: {fmt}
// writes as printf does, fast_float reads as from_chars does, and the range rule of from_chars,
// which fast_float leaves out, is kept here.
namespace kelvo::number::portable {

std::string GeneralText(double x, int precision) {
    return fmt::format("{:.{}g}", x, precision);
}

std::string ScientificText(double x, int precision) {
    return fmt::format("{:.{}e}", x, precision);
}

namespace {

// Whether the mantissa of a number that fast_float read has a digit other than zero.
bool NonZeroMantissa(const char* first, const char* last) {
    for (const char* p = first; p != last && *p != 'e' && *p != 'E'; ++p) {
        if (*p >= '1' && *p <= '9') {
            return true;
        }
    }
    return false;
}

}  // namespace

std::from_chars_result ReadDouble(const char* first, const char* last, double& value) {
    double read = 0;
    const auto result = fast_float::from_chars(first, last, read);
    if (result.ec != std::errc()) {
        return {result.ptr, result.ec};
    }
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    const bool spelledInfinity = digits != last && (*digits == 'i' || *digits == 'I');
    if ((std::isinf(read) && !spelledInfinity) ||
        (read == 0 && NonZeroMantissa(digits, result.ptr))) {
        return {result.ptr, std::errc::result_out_of_range};
    }
    value = read;
    return {result.ptr, std::errc()};
}

}  // namespace kelvo::number::portable
