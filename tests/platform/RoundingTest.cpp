#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <string>
#include <vector>

#include "platform/Conversions.h"
#include "support/Fehlernummer.h"

namespace kelvo {
namespace {

using test::Fehlernummer;

struct Tie {
    double in;
    double out;
};

TEST(RoundHalfEven, TiesGoToTheEvenNeighbourOthersToTheNearest) {
    const std::vector<Tie> cases = {{2.5, 2},      {3.5, 4}, {-2.5, -2},       {-3.5, -4},
                                    {0.5, 0},      {1.5, 2}, {32767.5, 32768}, {32766.5, 32766},
                                    {2.4, 2},      {2.6, 3}, {-2.6, -3},       {-0.4, 0},
                                    {1e300, 1e300}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
    }
}

TEST(ToI2, RoundsTiesToEven) {
    const std::vector<std::pair<Variant, int16_t>> cases = {
        {Variant(2.5), 2},           {Variant(3.5), 4},
        {Variant(-2.5), -2},         {Variant(32766.5), 32766},
        {Variant(-32768.5), -32768}, {Variant("2,5"), 2},
        {Variant(float{3.5f}), 4},   {Variant(Currency{25000}), 2},
        {Variant::Boolean(true), -1}};
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(ToI2(in, ","), out) << ToText(in, ",");
    }
}

TEST(ToI2, OverflowsBeyondSixteenBits) {
    const std::vector<Variant> cases = {
        Variant(32768.0),         Variant(-32769.0), Variant(32767.5), Variant(int32_t{32768}),
        Variant(int32_t{-32769}), Variant("32768"),  Variant(1e300)};
    for (const auto& in : cases) {
        EXPECT_EQ(Fehlernummer([&] { ToI2(in, ","); }), failure::kOverflow) << ToText(in, ",");
    }
    EXPECT_EQ(ToI2(Variant(32767.0), ","), 32767);
    EXPECT_EQ(ToI2(Variant(-32768.0), ","), -32768);
}

// Each narrowing conversion at both ends of its range: the value just inside converts, the one
// just outside overflows.
struct Range {
    std::string name;
    std::function<void(double)> convert;
    double inside;
    double outside;
};

TEST(NarrowingConversions, FailWithOverflowJustOutsideTheirRange) {
    const std::vector<Range> cases = {
        {"ToI4 high", [](double x) { ToI4(Variant(x), "."); }, 2147483647.0, 2147483647.5},
        {"ToI4 low", [](double x) { ToI4(Variant(x), "."); }, -2147483648.5, -2147483649.0},
        {"ToUI1 high", [](double x) { ToUI1(Variant(x), "."); }, 255.0, 255.5},
        {"ToUI1 low", [](double x) { ToUI1(Variant(x), "."); }, -0.5, -0.6},
        {"ToR4 high", [](double x) { ToR4(Variant(x), "."); }, FLT_MAX, 3.5e38},
        {"ToR4 low", [](double x) { ToR4(Variant(x), "."); }, -FLT_MAX, -3.5e38},
        {"ToCurrency high", [](double x) { ToCurrency(Variant(x), "."); }, 922337203685477.0,
         922337203685478.0},
        {"ToCurrency low", [](double x) { ToCurrency(Variant(x), "."); }, -922337203685477.0,
         -922337203685478.0},
        {"ToDecimal high", [](double x) { ToDecimal(Variant(x), "."); }, 7.9e28, 8e28},
        {"ToDecimal low", [](double x) { ToDecimal(Variant(x), "."); }, -7.9e28, -8e28},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fehlernummer([&] { c.convert(c.inside); }), 0) << c.name;
        EXPECT_EQ(Fehlernummer([&] { c.convert(c.outside); }), failure::kOverflow) << c.name;
    }
}

TEST(NarrowingConversions, KeepTheValueInTheTargetType) {
    EXPECT_EQ(ToI4(Variant(-2147483648.5), "."), INT32_MIN);
    EXPECT_EQ(ToI4(Variant("123,5"), ","), 124);
    EXPECT_EQ(ToUI1(Variant(254.5), "."), 254);
    EXPECT_EQ(ToR4(Variant(0.1), "."), 0.1f);
    EXPECT_EQ(ToCurrency(Variant(1.23456), ".").ticks, 12346);
    EXPECT_EQ(ToCurrency(Variant(-0.00005), ".").ticks, 0);
    EXPECT_EQ(ToDecimal(Variant(-12.5), "."), (Decimal{0, 125, true, 1}));
    EXPECT_EQ(ToDecimal(Variant(1e20), "."), (Decimal{5, 7766279631452241920u, false, 0}));
}

TEST(ToDecimal, RoundsToTheSmallestUnitAtTwentyEightDecimals) {
    EXPECT_EQ(ToDecimal(Variant(6e-29), "."), (Decimal{0, 1, false, 28}));
    EXPECT_EQ(ToDecimal(Variant(-6e-29), "."), (Decimal{0, 1, true, 28}));
    EXPECT_EQ(ToDecimal(Variant(1.23e-27), "."), (Decimal{0, 12, false, 28}));
    EXPECT_EQ(ToText(Variant(ToDecimal(Variant(4e-29), ".")), "."), "0");
    EXPECT_EQ(ToText(Variant(ToDecimal(Variant(1e-40), ".")), "."), "0");
}

}  // namespace
}  // namespace kelvo
