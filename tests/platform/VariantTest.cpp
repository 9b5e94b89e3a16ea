#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/Conversions.h"
#include "platform/Dispatch.h"
#include "support/Fehlernummer.h"

namespace kelvo {
namespace {

using test::Fehlernummer;

TEST(Variant, CarriesTheAutomationTypeCodes) {
    const std::vector<std::pair<Variant, uint16_t>> cases = {
        {Variant(), 0},
        {Variant::Null(), 1},
        {Variant(int16_t{1}), 2},
        {Variant(int32_t{1}), 3},
        {Variant(float{1}), 4},
        {Variant(1.0), 5},
        {Variant(Currency{1}), 6},
        {Variant(Date{1}), 7},
        {Variant("a"), 8},
        {Variant(std::shared_ptr<Dispatch>()), 9},
        {Variant(ErrorCode{1}), 10},
        {Variant::Boolean(true), 11},
        {Variant(Decimal{}), 14},
        {Variant(uint8_t{1}), 17},
    };
    for (const auto& [v, code] : cases) {
        EXPECT_EQ(static_cast<uint16_t>(v.Type()), code);
    }
}

TEST(Variant, BooleanTrueIsAllBitsSet) {
    EXPECT_EQ(Variant::Boolean(true).AsBoolean(), -1);
    EXPECT_EQ(Variant::Boolean(false).AsBoolean(), 0);
    EXPECT_NE(Variant::Boolean(true), Variant(int16_t{-1}));
}

TEST(Variant, ReadingAnotherTypeIsATypeMismatch) {
    EXPECT_EQ(Fehlernummer([] { Variant(int16_t{1}).AsI4(); }), failure::kTypeMismatch);
    EXPECT_EQ(Fehlernummer([] { Variant(1.0).AsString(); }), failure::kTypeMismatch);
    EXPECT_EQ(Fehlernummer([] { Variant().AsObject(); }), failure::kTypeMismatch);
}

TEST(Variant, EmptyConvertsToZeroAndNoText) {
    EXPECT_EQ(ToDouble(Variant(), ","), 0);
    EXPECT_EQ(ToI2(Variant(), ","), 0);
    EXPECT_EQ(ToI4(Variant(), ","), 0);
    EXPECT_EQ(ToUI1(Variant(), ","), 0);
    EXPECT_EQ(ToCurrency(Variant(), ",").ticks, 0);
    EXPECT_EQ(ToText(Variant(), ","), "");
}

TEST(Variant, NullFailsEveryConversionAsAnInvalidUse) {
    const Variant null = Variant::Null();
    const std::vector<std::function<void()>> conversions = {
        [&] { ToDouble(null, ","); }, [&] { ToI2(null, ","); },       [&] { ToI4(null, ","); },
        [&] { ToR4(null, ","); },     [&] { ToCurrency(null, ","); }, [&] { ToDecimal(null, ","); },
        [&] { ToUI1(null, ","); },    [&] { ToBool(null, ","); },     [&] { ToText(null, ","); },
    };
    for (size_t i = 0; i < conversions.size(); ++i) {
        EXPECT_EQ(Fehlernummer(conversions[i]), failure::kInvalidNull) << i;
    }
}

}  // namespace
}  // namespace kelvo
