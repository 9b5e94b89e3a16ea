#pragma once

#include "platform/Export.h"

// Arithmetic on doubles that fails where the automation world fails: a finite calculation that
// overflows fails with failure::kOverflow, a division by zero with kDivisionByZero.
namespace kelvo {

KELVO_EXPORT double Add(double a, double b);
KELVO_EXPORT double Subtract(double a, double b);
KELVO_EXPORT double Multiply(double a, double b);
KELVO_EXPORT double Divide(double a, double b);
KELVO_EXPORT double Power(double base, double exponent);

// Narrowing to single precision; a finite value beyond its range overflows.
KELVO_EXPORT float ToSingle(double x);

}  // namespace kelvo
