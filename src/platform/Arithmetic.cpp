#include "platform/Arithmetic.h"

#include <cfloat>
#include <cmath>

#include "platform/Failure.h"

namespace kelvo {

namespace {

double Checked(double result, double a, double b) {
    const bool finiteOperands = std::isfinite(a) && std::isfinite(b);
    if (finiteOperands && std::isinf(result)) {
        throw Failure(failure::kOverflow);
    }
    if (std::isnan(result) && !std::isnan(a) && !std::isnan(b)) {
        throw Failure(failure::kInvalidCall);
    }
    return result;
}

}  // namespace

double Add(double a, double b) {
    return Checked(a + b, a, b);
}

double Subtract(double a, double b) {
    return Checked(a - b, a, b);
}

double Multiply(double a, double b) {
    return Checked(a * b, a, b);
}

double Divide(double a, double b) {
    if (b == 0) {
        throw Failure(a == 0 ? failure::kOverflow : failure::kDivisionByZero);
    }
    return Checked(a / b, a, b);
}

double Power(double base, double exponent) {
    return Checked(std::pow(base, exponent), base, exponent);
}

float ToSingle(double x) {
    if (std::isfinite(x) && std::fabs(x) > static_cast<double>(FLT_MAX)) {
        throw Failure(failure::kOverflow);
    }
    return static_cast<float>(x);
}

int16_t NarrowToI2(double whole) {
    if (!(whole >= INT16_MIN && whole <= INT16_MAX)) {
        throw Failure(failure::kOverflow);
    }
    return static_cast<int16_t>(whole);
}

uint8_t NarrowToByte(double whole) {
    if (!(whole >= 0 && whole <= UINT8_MAX)) {
        throw Failure(failure::kOverflow);
    }
    return static_cast<uint8_t>(whole);
}

}  // namespace kelvo
