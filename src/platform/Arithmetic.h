#pragma once

#include <cstdint>

// Arithmetic on doubles that fails where the automation world fails: a finite calculation that
// overflows fails with failure::kOverflow, a division by zero with kDivisionByZero.
namespace kelvo {

double Add(double a, double b);
double Subtract(double a, double b);
double Multiply(double a, double b);
double Divide(double a, double b);
double Power(double base, double exponent);

// Narrowing to single precision; a finite value beyond its range overflows.
float ToSingle(double x);

// A whole number narrowed to the 16-bit integer or the byte it is stored in; outside that range
// (or not a number) it overflows.
int16_t NarrowToI2(double whole);
uint8_t NarrowToByte(double whole);

}  // namespace kelvo
