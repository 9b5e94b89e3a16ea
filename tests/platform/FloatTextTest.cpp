/*
 * Holds the conversions between doubles and text to fixed tables and, where the standard library
 * offers floating-point to_chars, to that library on random input. The tables run the shared
 * functions and the portable ones against the same expected results, so the two cannot drift apart
 * unnoticed on those rows. The random test compares only the portable forms, which must match in
 * text, error code, end of reading and value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/FloatText.h"

// The conversions every build shares, and the portable forms held to the standard library's.
namespace kelvo::number {
namespace {

// The bits of a double, so that -0 and 0 differ (libc++ of emscripten has no std::bit_cast).
uint64_t Bits(double x) {
    uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// `precision` counts significant digits in the general form but digits after the point in the
// scientific one: 2.5 with precision 1 gives "2" and "2.5e+00".
struct Written {
    double value;
    int precision;
    std::string general;
    std::string scientific;
};

// The general form turns to an exponent when the rounded value's exponent is below -4 or reaches
// the precision. With 15 digits, 999999999999999 has exponent 14 and stays plain, 1e15 does not;
// 0.0001 stays plain, 0.00001 does not. An exact tie goes to the even digit, so 2.5 becomes "2"
// and 3.5 becomes "4".
const std::vector<Written> kWritten = {
    {0.0, 15, "0", "0.000000000000000e+00"},
    {-0.0, 15, "-0", "-0.000000000000000e+00"},
    {1.1, 15, "1.1", "1.100000000000000e+00"},
    {0.1 + 0.2, 15, "0.3", "3.000000000000000e-01"},
    {0.1 + 0.2, 17, "0.30000000000000004", "3.00000000000000044e-01"},
    {1e15, 15, "1e+15", "1.000000000000000e+15"},
    {999999999999999.0, 15, "999999999999999", "9.999999999999990e+14"},
    {9999999999999995.0, 15, "1e+16", "9.999999999999996e+15"},
    {0.0001, 15, "0.0001", "1.000000000000000e-04"},
    {0.00001, 15, "1e-05", "1.000000000000000e-05"},
    {2.5, 1, "2", "2.5e+00"},
    {3.5, 1, "4", "3.5e+00"},
    {1234567.8f, 7, "1234568", "1.2345678e+06"},
    {1.1f, 7, "1.1", "1.1000000e+00"},
    {5e-324, 15, "4.94065645841247e-324", "4.940656458412465e-324"},
    {1.7976931348623157e308, 15, "1.79769313486232e+308", "1.797693134862316e+308"},
    {std::numeric_limits<double>::infinity(), 15, "inf", "inf"},
    {-std::numeric_limits<double>::infinity(), 15, "-inf", "-inf"},
};

TEST(FloatText, WritesAsPrintfDoesOnEveryBuild) {
    for (const auto& c : kWritten) {
        EXPECT_EQ(GeneralText(c.value, c.precision), c.general) << c.general;
        EXPECT_EQ(portable::GeneralText(c.value, c.precision), c.general) << c.general;
        EXPECT_EQ(ScientificText(c.value, c.precision), c.scientific) << c.scientific;
        EXPECT_EQ(portable::ScientificText(c.value, c.precision), c.scientific) << c.scientific;
    }
}

// `used` counts the characters read, also for a number out of range: "1e400" is read to its end, 5
// characters, although no value is stored.
struct Read {
    std::string text;
    std::errc ec;
    size_t used;
    double value;  // what the target holds afterwards; it starts as 42
};

// An exponent without digits is left unread, so "1e" uses one character. The smallest positive
// double is about 4.94e-324: 2e-324 lies below half of it and is out of range, while 3e-324 rounds
// up to it. A true zero such as "0e-999" is no range error. At the top, 1.7976931348623158e308
// still rounds down to the largest double, and the same number ending in 9 does not.
const std::vector<Read> kRead = {
    {"1.5", std::errc(), 3, 1.5},
    {"-0", std::errc(), 2, -0.0},
    {"00012", std::errc(), 5, 12},
    {"1.", std::errc(), 2, 1},
    {"1e", std::errc(), 1, 1},
    {"1e+2x", std::errc(), 4, 100},
    {"0x10", std::errc(), 1, 0},
    {"+1", std::errc::invalid_argument, 0, 42},
    {" 1", std::errc::invalid_argument, 0, 42},
    {"", std::errc::invalid_argument, 0, 42},
    {"1e400", std::errc::result_out_of_range, 5, 42},
    {"-1e400", std::errc::result_out_of_range, 6, 42},
    {"1e-400", std::errc::result_out_of_range, 6, 42},
    {"2e-324", std::errc::result_out_of_range, 6, 42},
    {"0e-999", std::errc(), 6, 0},
    {"3e-324", std::errc(), 6, 5e-324},
    {"1e-310", std::errc(), 6, 1e-310},
    {"1.7976931348623159e308", std::errc::result_out_of_range, 22, 42},
    {"1.7976931348623158e308", std::errc(), 22, 1.7976931348623157e308},
    {"inf", std::errc(), 3, std::numeric_limits<double>::infinity()},
    {"-Infinity", std::errc(), 9, -std::numeric_limits<double>::infinity()},
};

TEST(FloatText, ReadsAsFromCharsDoesOnEveryBuild) {
    for (const auto& c : kRead) {
        for (auto read : {&ReadDouble, &portable::ReadDouble}) {
            // Set anew for each reader, so that a failed read that touches its target shows as
            // something other than 42.
            double value = 42;
            const auto [ptr, ec] = read(c.text.data(), c.text.data() + c.text.size(), value);
            EXPECT_EQ(ec, c.ec) << c.text;
            EXPECT_EQ(static_cast<size_t>(ptr - c.text.data()), c.used) << c.text;
            // Comparing bits makes the row "-0" fail if the sign is lost, which == would let pass.
            EXPECT_EQ(Bits(value), Bits(c.value)) << c.text;
        }
    }
}

TEST(FloatText, PortableFormsMatchTheStandardLibraryOnRandomInput) {
#if !defined(__cpp_lib_to_chars)
    GTEST_SKIP() << "this standard library has no floating-point to_chars to compare with";
#else
    // The fixed seed makes a failure come again on the next run with the same library.
    std::mt19937_64 random(20270102);
    std::uniform_int_distribution<int> precision(1, 17);
    for (int i = 0; i < 200000; ++i) {
        // Any bit pattern, and numbers of few digits near the limits of the exponent form.
        const uint64_t bits = random();
        double x = 0;
        std::memcpy(&x, &bits, sizeof x);
        if (i % 2 == 1) {
            // A whole number below 100000 times a power of two from -40 to 39: 3 with exponent -1
            // gives 1.5. Random bit patterns alone would rarely land in this middle range.
            x = std::ldexp(static_cast<double>(random() % 100000),
                           static_cast<int>(random() % 80) - 40);
        }
        if (std::isnan(x)) {
            continue;
        }
        const int p = precision(random);
        // Ample for both forms: with precision 17 the longest scientific text has a sign, 18
        // digits, a point and a five-character exponent, 25 in all. That is why the error code of
        // to_chars is not looked at.
        char buffer[128];
        auto written =
            std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, p);
        ASSERT_EQ(portable::GeneralText(x, p), std::string(buffer, written.ptr)) << x << " " << p;
        written =
            std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, p);
        ASSERT_EQ(portable::ScientificText(x, p), std::string(buffer, written.ptr))
            << x << " " << p;
    }
    // Zero stands in it four times, which makes leading and trailing zeros more frequent. The
    // other letters yield signs in odd places, broken exponents and pieces of "inf".
    const std::string alphabet = "0123456789000.e-+iInNf";
    std::uniform_int_distribution<size_t> letter(0, alphabet.size() - 1);
    std::uniform_int_distribution<size_t> length(1, 30);
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        for (size_t n = length(random); n > 0; --n) {
            text.push_back(alphabet[letter(random)]);
        }
        // Exponents far out, so that both ends of the range are reached.
        if (i % 3 == 0) {
            // The exponent runs from -350 to 349, beyond the range of a double on both sides, and
            // the digits after the point can be up to twenty, more than a double holds.
            text = std::to_string(random() % 1000) + "." + std::to_string(random()) + "e" +
                   std::to_string(static_cast<int>(random() % 700) - 350);
        }
        double expected = 42;
        double actual = 42;
        const char* first = text.data();
        const char* last = first + text.size();
        const auto want = std::from_chars(first, last, expected);
        const auto got = portable::ReadDouble(first, last, actual);
        // The error and the end are compared first; the values are then compared on failure too,
        // where both must still be 42.
        ASSERT_EQ(got.ec, want.ec) << text;
        ASSERT_EQ(got.ptr, want.ptr) << text;
        if (!std::isnan(expected)) {
            ASSERT_EQ(Bits(actual), Bits(expected)) << text;
        } else {
            ASSERT_TRUE(std::isnan(actual)) << text;
        }
    }
#endif
}

}  // namespace
}  // namespace kelvo::number
