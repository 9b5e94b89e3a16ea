#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Conversions.h"
#include "support/Fehlernummer.h"

namespace kelvo {
namespace {

using test::Fehlernummer;

struct Read {
    std::string text;
    double value;
};

TEST(LeadingNumber, ReadsTheNumberAtTheStartAndIgnoresBlanks) {
    const std::vector<Read> cases = {
        {" 1 2 3", 123}, {"99,5", 99},     {"99.5", 99.5}, {"&HFF", 255},
        {"&O17", 15},    {"1e3x", 1000},   {"1D2", 100},   {"-.5", -0.5},
        {"abc", 0},      {"", 0},          {"&hff", 255},  {"&H1G", 1},
        {"&O8", 0},      {"\t-1\n2", -12}, {"+7", 7},      {"1e", 1},
        {"1e+", 1},      {"2E-2", 0.02},   {"1.5.3", 1.5}, {"-", 0},
        {".", 0},        {"1,5e2", 1},     {"12abc", 12},  {"&HFFFFFFFF", 4294967295.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeadingNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(LeadingNumber, TooLargeANumberOverflows) {
    EXPECT_EQ(Fehlernummer([] { LeadingNumber("1e400"); }), failure::kOverflow);
    EXPECT_EQ(Fehlernummer([] { LeadingNumber("&H100000000"); }), failure::kOverflow);
    EXPECT_EQ(LeadingNumber("1e-400"), 0);
}

// Beyond a double's range, leading zeros make a number tiny just as a negative exponent does.
TEST(ReadingNumbers, TooSmallAMagnitudeIsZeroHoweverItIsWritten) {
    const std::string zeros(400, '0');
    EXPECT_EQ(LeadingNumber("0." + zeros + "1"), 0);
    EXPECT_EQ(ToDouble(Variant("-0," + zeros + "1"), ","), 0);
    EXPECT_EQ(LeadingNumber("0." + zeros + "1e-5"), 0);
    EXPECT_EQ(LeadingNumber("0." + zeros + "1e100"), 1e-301);
    EXPECT_EQ(LeadingNumber("1" + zeros + "e-400"), 1);
    EXPECT_EQ(Fehlernummer([&] { LeadingNumber("1" + zeros); }), failure::kOverflow);
    EXPECT_EQ(Fehlernummer([&] { ToDouble(Variant("0,0001e+400"), ","); }), failure::kOverflow);
}

struct Parsed {
    std::string text;
    std::string separator;
    double value;
};

TEST(ToDouble, ReadsTextWithTheLocaleSeparator) {
    const std::vector<Parsed> cases = {
        {"1,5", ",", 1.5},  {"1.5", ".", 1.5},  {" 2,5 ", ",", 2.5},
        {"-,5", ",", -0.5}, {"1e3", ",", 1000}, {"1,", ",", 1},
        {"+3", ".", 3},     {"1,5D1", ",", 15}, {"1e-400", ",", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToDouble(Variant(c.text), c.separator), c.value) << '"' << c.text << '"';
    }
}

TEST(ToDouble, TextThatIsNotANumberIsATypeMismatch) {
    for (const std::string text : {"", ",", "abc", "1,5x", "1e", "-"}) {
        EXPECT_EQ(Fehlernummer([&] { ToDouble(Variant(text), ","); }), failure::kTypeMismatch)
            << '"' << text << '"';
    }
    EXPECT_EQ(Fehlernummer([] { ToDouble(Variant("1e400"), ","); }), failure::kOverflow);
}

}  // namespace
}  // namespace kelvo
