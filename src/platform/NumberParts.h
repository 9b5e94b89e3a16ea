#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Failure.h"
#include "platform/Magnitude.h"

// What the converting, formatting and parsing of numbers share. Internal to the library.
namespace kelvo::number {

[[noreturn]] inline void Fail(int32_t number) {
    throw Failure(number);
}

// The 15 significant decimal digits of a finite non-zero magnitude and its decimal exponent:
// |x| = 0.d1d2...d15 * 10^(exponent + 1).
struct Digits {
    std::string digits;
    int exponent = 0;
};
Digits SignificantDigits(double x);

// A whole number of units with `scale` decimals as text, trailing decimal zeros dropped.
std::string ScaledText(bool negative, Magnitude units, int scale, std::string_view separator);

}  // namespace kelvo::number
