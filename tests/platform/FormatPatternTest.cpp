#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Conversions.h"
#include "support/Fehlernummer.h"

namespace kelvo {
namespace {

struct Formatted {
    double value;
    std::string pattern;
    std::string text;
};

TEST(FormatPattern, RoundsHalfAwayFromZeroToThePatternsDecimals) {
    const std::vector<Formatted> cases = {
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.5, "0", "1"},
        {0.4, "0", "0"},
        {3.5, "0", "4"},
        {0.125, "0.00", "0,13"},
        {-0.125, "0.00", "-0,13"},
        {1.005, "0.00", "1,01"},
        {99.995, "0.00", "100,00"},
        {12345.678, "0.0", "12345,7"},
        {7, "0.000", "7,000"},
        {0.004, "0.00", "0,00"},
        {0.005, "0.00", "0,01"},
        {0.0004, "0.00", "0,00"},
        {0, "0.0", "0,0"},
        {123.45, "0.00", "123,45"},
        {1e20, "0", "100000000000000000000"},
        {9.5, "0.", "10,"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatPattern(c.value, c.pattern, ","), c.text) << c.value << " " << c.pattern;
    }
}

TEST(FormatPattern, WithoutPatternGivesTheTextForm) {
    EXPECT_EQ(FormatPattern(0, "", ","), "0");
    EXPECT_EQ(FormatPattern(-2.5, "", ","), "-2,5");
    EXPECT_EQ(FormatPattern(1e15, "", "."), "1E+15");
}

TEST(FormatPattern, UsesTheGivenSeparator) {
    EXPECT_EQ(FormatPattern(1.5, "0.00", "."), "1.50");
}

TEST(FormatPattern, RejectsOtherPatternsAndNonFiniteValues) {
    for (const std::string pattern : {"#", "0.0#", "00.", "0,0"}) {
        EXPECT_EQ(test::Fehlernummer([&] { FormatPattern(1, pattern, ","); }),
                  failure::kInvalidCall)
            << '"' << pattern << '"';
    }
    EXPECT_EQ(test::Fehlernummer([] { FormatPattern(INFINITY, "0", ","); }), failure::kOverflow);
}

}  // namespace
}  // namespace kelvo
