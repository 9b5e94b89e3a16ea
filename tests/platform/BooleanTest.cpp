#include <gtest/gtest.h>

#include <vector>

#include "platform/Conversions.h"
#include "support/Fehlernummer.h"

namespace kelvo {
namespace {

using test::Fehlernummer;

TEST(ToBool, NonZeroNumbersAndTrueTextInAnyCaseAreTrue) {
    const std::vector<std::pair<Variant, bool>> cases = {
        {Variant(int16_t{5}), true},
        {Variant(int16_t{0}), false},
        {Variant(int32_t{-1}), true},
        {Variant(0.1), true},
        {Variant(0.0), false},
        {Variant(uint8_t{1}), true},
        {Variant(Currency{1}), true},
        {Variant::Boolean(true), true},
        {Variant::Boolean(false), false},
        {Variant(), false},
        {Variant("True"), true},
        {Variant("TRUE"), true},
        {Variant("true"), true},
        {Variant("False"), false},
        {Variant("fAlSe"), false},
        {Variant(" True "), true},
        {Variant("1"), true},
        {Variant("0"), false},
        {Variant("0,5"), true},
        {Variant("-2"), true},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(ToBool(in, ","), out) << ToText(in, ",");
    }
}

TEST(ToBool, OtherTextIsATypeMismatchAndNullAnInvalidUse) {
    EXPECT_EQ(Fehlernummer([] { ToBool(Variant("yes"), ","); }), failure::kTypeMismatch);
    EXPECT_EQ(Fehlernummer([] { ToBool(Variant(""), ","); }), failure::kTypeMismatch);
    EXPECT_EQ(Fehlernummer([] { ToBool(Variant::Null(), ","); }), failure::kInvalidNull);
}

TEST(EqualsTrue, OnlyTheValueMinusOnePasses) {
    const std::vector<std::pair<Variant, bool>> cases = {
        {Variant::Boolean(true), true},
        {Variant::Boolean(false), false},
        {Variant(int16_t{-1}), true},
        {Variant(int32_t{-1}), true},
        {Variant(-1.0), true},
        {Variant(int16_t{1}), false},
        {Variant(1.0), false},
        {Variant(int32_t{2}), false},
        {Variant(), false},
        {Variant("True"), true},
        {Variant("true"), true},
        {Variant("False"), false},
        {Variant("-1"), true},
        {Variant("1"), false},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(EqualsTrue(in, ","), out) << ToText(in, ",");
    }
}

TEST(EqualsTrue, NullIsAnInvalidUse) {
    EXPECT_EQ(Fehlernummer([] { EqualsTrue(Variant::Null(), ","); }), failure::kInvalidNull);
}

}  // namespace
}  // namespace kelvo
