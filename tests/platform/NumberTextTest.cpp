#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Conversions.h"
#include "support/Fehlernummer.h"

namespace kelvo {
namespace {

struct Shown {
    double value;
    std::string separator;
    std::string text;
};

TEST(NumberText, FifteenDigitsWithTheLocaleSeparatorAndExponentForExtremes) {
    const std::vector<Shown> cases = {
        {1.1, ",", "1,1"},
        {1.1, ".", "1.1"},
        {1e15, ",", "1E+15"},
        {1e-5, ",", "1E-05"},
        {123456789012345678.0, ",", "1,23456789012346E+17"},
        {123456789012345678.0, ".", "1.23456789012346E+17"},
        {999999999999999.0, ",", "999999999999999"},
        {0.0001, ",", "0,0001"},
        {-2.5, ",", "-2,5"},
        {0.1 + 0.2, ".", "0.3"},
        {0, ",", "0"},
        {1234567, ",", "1234567"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText(c.value, c.separator), c.text) << c.value;
    }
}

TEST(NumberText, SinglesShowSevenDigits) {
    EXPECT_EQ(NumberTextSingle(1.1f, ","), "1,1");
    EXPECT_EQ(NumberTextSingle(1234567.8f, "."), "1234568");
    EXPECT_EQ(NumberTextSingle(12345678.0f, "."), "1.234568E+07");
}

TEST(ToText, EachTypeInItsOwnForm) {
    const std::vector<std::pair<Variant, std::string>> cases = {
        {Variant(), ""},
        {Variant(int16_t{-12}), "-12"},
        {Variant(int32_t{123456}), "123456"},
        {Variant(uint8_t{255}), "255"},
        {Variant(float{2.5f}), "2,5"},
        {Variant(99.5), "99,5"},
        {Variant::Boolean(true), "True"},
        {Variant::Boolean(false), "False"},
        {Variant(Currency{-12345}), "-1,2345"},
        {Variant(Currency{20000}), "2"},
        {Variant(Decimal{0, 1250, true, 3}), "-1,25"},
        {Variant("12.5"), "12.5"},
    };
    for (const auto& [in, text] : cases) {
        EXPECT_EQ(ToText(in, ","), text);
    }
}

TEST(ToText, NullIsAnInvalidUseAndAnObjectHasNoText) {
    EXPECT_EQ(test::Fehlernummer([] { ToText(Variant::Null(), ","); }), failure::kInvalidNull);
    EXPECT_EQ(test::Fehlernummer([] { ToText(Variant(std::shared_ptr<Dispatch>()), ","); }),
              failure::kTypeMismatch);
}

}  // namespace
}  // namespace kelvo
