/*
 * Checks 128-bit unsigned arithmetic on a high and a low 64-bit half, and then the decimal
 * conversions at the edges of their range. Digits and FromDigits turn magnitudes into text and
 * back with the division, multiplication and addition under test, so the table of known numbers
 * checks these operations in both directions. The later tests compare decimals with strtod and
 * with exact expected texts and fields.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Conversions.h"
#include "platform/Magnitude.h"

namespace kelvo {
namespace {

using number::Magnitude;

// The largest value of one half: adding 1 to it in the low half must carry into the high one.
constexpr uint64_t kAll = ~uint64_t{0};

// Decimal digits of a magnitude, worked out by the division under test.
std::string Digits(Magnitude m) {
    // Division yields the last digit first, hence the insertion at the front. The loop runs at
    // least once, so zero gives "0" and not an empty text.
    std::string s;
    do {
        const auto d = m.DividedBy(10);
        s.insert(s.begin(), static_cast<char>('0' + d.remainder));
        m = d.quotient;
    } while (m != 0);
    return s;
}

// Takes decimal digits only, without a sign or separator. "123" goes through 1, 12 and 123.
Magnitude FromDigits(const std::string& digits) {
    Magnitude m;
    for (const char c : digits) {
        m = m * 10 + static_cast<uint32_t>(c - '0');
    }
    return m;
}

TEST(Magnitude, CarriesAcrossTheHalvesAndWrapsAtTheTop) {
    struct Case {
        Magnitude got;
        Magnitude want;
    };
    // Results are taken modulo 2^128. For example, (2^64 - 1) * 10 is 9 * 2^64 + (2^64 - 10), so
    // the high half is 9 and the low one kAll - 9.
    const std::vector<Case> cases = {
        {Magnitude(kAll) + 1, Magnitude(1, 0)},
        {Magnitude(7, kAll) + 2, Magnitude(8, 1)},
        {Magnitude(kAll, kAll) + 1, Magnitude(0)},
        {Magnitude(kAll) * 10, Magnitude(9, kAll - 9)},
        {Magnitude(0, uint64_t{1} << 63) * 2, Magnitude(1, 0)},
        {Magnitude(0xFFFF'FFFF, kAll) * 0xFFFF'FFFF,
         Magnitude(0xFFFF'FFFE'FFFF'FFFF, 0xFFFF'FFFF'0000'0001)},
        {Magnitude(kAll, kAll) * 10, Magnitude(kAll, kAll - 9)},
        {Magnitude::Bit(0), Magnitude(1)},
        {Magnitude::Bit(63), Magnitude(0, uint64_t{1} << 63)},
        {Magnitude::Bit(64), Magnitude(1, 0)},
        {Magnitude::Bit(127), Magnitude(uint64_t{1} << 63, 0)},
        {Magnitude(1, 0) / 10, Magnitude(1844674407370955161)},
        {Magnitude(kAll, kAll) / 0xFFFF'FFFF, Magnitude(0x1'0000'0001, 0x0000'0001'0000'0001)},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // The halves are compared one by one, so a failure shows which of them is wrong.
        EXPECT_EQ(cases[i].got.High(), cases[i].want.High()) << "case " << i;
        EXPECT_EQ(cases[i].got.Low(), cases[i].want.Low()) << "case " << i;
    }
}

TEST(Magnitude, ReadsAndWritesEveryDigitOfTheLargestValues) {
    // 2^96 - 1 and 2^96 stand side by side because a Decimal's digits fill at most 96 bits.
    const std::vector<std::pair<Magnitude, std::string>> cases = {
        {Magnitude(0), "0"},
        {Magnitude(kAll), "18446744073709551615"},
        {Magnitude(1, 0), "18446744073709551616"},
        {Magnitude(0xFFFF'FFFF, kAll), "79228162514264337593543950335"},
        {Magnitude::Bit(96), "79228162514264337593543950336"},
        {Magnitude::Bit(100), "1267650600228229401496703205376"},
        {Magnitude(kAll, kAll), "340282366920938463463374607431768211455"},
    };
    for (const auto& [m, text] : cases) {
        EXPECT_EQ(Digits(m), text);
        EXPECT_EQ(FromDigits(text), m) << text;
    }
}

TEST(Magnitude, RemaindersAndOrderFollowBothHalves) {
    EXPECT_EQ(Magnitude(0xFFFF'FFFF, kAll) % 10, 5u);
    EXPECT_EQ(Magnitude(kAll, kAll) % 7, 3u);  // 2^128 = 4 (mod 7)
    EXPECT_EQ(Magnitude(1, 0) % 2, 0u);
    // The high half decides, and the low one counts only when the high halves are equal: (2, 0) is
    // above (1, kAll).
    EXPECT_LT(Magnitude(0, kAll), Magnitude(1, 0));
    EXPECT_GT(Magnitude(2, 0), Magnitude(1, kAll));
    EXPECT_LT(Magnitude(1, 5), Magnitude(1, 6));
    EXPECT_NE(Magnitude(1, 0), Magnitude(0, 1));
}

// A decimal is the nearest double to its exact value, as the C library reads the same digits.
TEST(DecimalToDouble, IsTheNearestDoubleToTheExactValue) {
    struct Case {
        Decimal in;
        const char* text;
    };
    // A Decimal is given as its upper 32 bits, lower 64 bits, sign and scale: {1, 1, false, 5} is
    // (2^64 + 1) / 10^5. 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to
    // the even one. With scale 16, rounding it to a double before dividing would round twice.
    const std::vector<Case> cases = {
        {Decimal{0xFFFF'FFFF, kAll, false, 0}, "79228162514264337593543950335"},
        {Decimal{0xFFFF'FFFF, kAll, true, 28}, "-7.9228162514264337593543950335"},
        {Decimal{0, 1, false, 28}, "1e-28"},
        {Decimal{0, 9007199254740993, false, 0}, "9007199254740993"},
        {Decimal{0, 9007199254740993, false, 16}, "0.9007199254740993"},
        {Decimal{1, 1, false, 5}, "184467440737095.51617"},
        {Decimal{0x2000'0000, 1, false, 0}, "9903520314283042199192993793"},
        {Decimal{0, 1, false, 1}, "0.1"},
        {Decimal{0, 0, true, 3}, "-0"},
    };
    for (const auto& c : cases) {
        const double got = DecimalToDouble(c.in);
        EXPECT_EQ(got, std::strtod(c.text, nullptr)) << c.text;
        // -0 equals 0 under ==, so the sign needs its own check.
        EXPECT_EQ(std::signbit(got), c.in.negative) << c.text;
    }
}

TEST(Decimal, TextAndConversionKeepEveryDigitAtTheEdges) {
    EXPECT_EQ(ToText(Variant(Decimal{0xFFFF'FFFF, kAll, true, 28}), ","),
              "-7,9228162514264337593543950335");
    // A Currency counts ten-thousandths. The amount of INT64_MIN has no positive int64_t
    // counterpart, so its text cannot come from simply negating it.
    EXPECT_EQ(ToText(Variant(Currency{INT64_MIN}), ","), "-922337203685477,5808");
    EXPECT_EQ(ToText(Variant(Currency{INT64_MAX}), ","), "922337203685477,5807");
    // The expected fields are 79228162514264 followed by fifteen zeros, the decimal digits of the
    // double and not the nearby whole number it holds in binary.
    EXPECT_EQ(ToDecimal(Variant(7.9228162514264e28), ","),
              (Decimal{0xFFFF'FFFF, 0xFFFE'CCF5'E0BC'0000, false, 0}));
    // With 28 places the value is 1.5 units of the last place, which rounds to 2.
    EXPECT_EQ(ToDecimal(Variant(-1.5e-28), ","), (Decimal{0, 2, true, 28}));
}

}  // namespace
}  // namespace kelvo
