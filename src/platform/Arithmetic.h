#pragma once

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

}  // namespace kelvo
