/*
 * Checks the value types from three sides: their codes and flags, the writing of a double into a
 * Variant, and the reading of a stored value as a number. The cases are plain data, and each loop
 * sets a SCOPED_TRACE so that a failure names its case. A null fromNumber marks a type that no
 * entry can be written as, so the round trip skips such types before calling it. Refusals are
 * compared by the error number that Fehlernummer returns for a lambda.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/Conversions.h"
#include "platform/Failure.h"
#include "platform/ValueTypes.h"
#include "support/Fehlernummer.h"

namespace kelvo {
namespace {

using test::Fehlernummer;

struct Row {
    uint16_t code;
    std::string name;
    bool scales;
    bool writable;
};

TEST(ValueTypes, NameEveryCodeWithItsScalingAndWhetherAnEntryIsWrittenAsIt) {
    const std::vector<Row> rows = {
        {0, "EMPTY", false, false},  {1, "NULL", false, false},   {2, "I2", true, true},
        {3, "I4", true, true},       {4, "R4", false, true},      {5, "R8", false, true},
        {6, "CY", false, true},      {7, "DATE", false, false},   {8, "BSTR", false, false},
        {9, "OBJECT", false, false}, {10, "ERROR", false, false}, {11, "BOOL", false, false},
        {14, "DEC", false, true},    {17, "UI1", false, true},
    };
    // The loop looks up only the codes listed above, so this size check is what catches a type
    // added without a row here.
    ASSERT_EQ(ValueTypes().size(), rows.size());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const ValueType& t = ValueTypeOf(static_cast<VarType>(r.code));
        EXPECT_EQ(static_cast<uint16_t>(t.code), r.code);
        EXPECT_EQ(t.name, r.name);
        EXPECT_EQ(t.scalesByDecPoint, r.scales);
        EXPECT_EQ(t.fromNumber != nullptr, r.writable);
        // A description and fromNumber go together: I2 has both, BOOL has neither.
        EXPECT_EQ(t.description.empty(), !r.writable);
    }
    // 12 lies in the gap between BOOL (11) and DEC (14); a code without an entry has to end in a
    // type mismatch.
    EXPECT_EQ(Fehlernummer([] { ValueTypeOf(static_cast<VarType>(12)); }), failure::kTypeMismatch);
}

TEST(ValueTypes, AWrittenNumberComesBackAsTheSameNumberInItsType) {
    // Whole numbers that the writable types hold exactly, so the result can be compared without
    // tolerance. 255 is the largest UI1, and -7 is skipped for that type.
    const std::vector<double> numbers = {0, 1, -7, 100, 255};
    for (const ValueType& t : ValueTypes()) {
        if (!t.fromNumber) {
            continue;
        }
        for (double x : numbers) {
            if (t.code == VarType::UI1 && x < 0) {
                continue;
            }
            SCOPED_TRACE(std::string(t.name) + " " + std::to_string(x));
            const Variant v = t.fromNumber(x, ",");
            EXPECT_EQ(v.Type(), t.code);
            EXPECT_EQ(ToDouble(v, ","), x);
        }
    }
}

TEST(ValueTypes, WritingRoundsAndRefusesWhatTheTypeCannotHold) {
    struct Case {
        VarType type;
        double number;
        Variant written;  // empty when the write fails with an overflow
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // I2 stores 40000 as 40000 - 65536 = -25536 and 65535 as -1, while 65536 and -32769 overflow.
    // The tie 2.5 gives 2, not 3. Currency counts ten-thousandths, so 1.23456 is 12345.6 of them
    // and rounds to 12346.
    const std::vector<Case> cases = {
        // The upper half of a word arrives as the field's raw word.
        {VarType::I2, 40000, Variant(int16_t{-25536})},
        {VarType::I2, 65535, Variant(int16_t{-1})},
        {VarType::I2, 65536, Variant()},
        {VarType::I2, -32769, Variant()},
        {VarType::I4, 2.5, Variant(int32_t{2})},
        {VarType::I4, 3e9, Variant()},
        {VarType::UI1, 256, Variant()},
        {VarType::UI1, -1, Variant()},
        {VarType::R4, 1e39, Variant()},
        {VarType::R4, 0.5, Variant(0.5F)},
        {VarType::Currency, 1.23456, Variant(Currency{12346})},
        // A value that is no number is refused by every type.
        {VarType::I2, nan, Variant()},
        {VarType::I4, nan, Variant()},
        {VarType::R4, nan, Variant()},
        {VarType::R8, nan, Variant()},
        {VarType::Currency, nan, Variant()},
        {VarType::Decimal, nan, Variant()},
        {VarType::UI1, nan, Variant()},
    };
    for (const Case& c : cases) {
        const ValueType& t = ValueTypeOf(c.type);
        SCOPED_TRACE(std::string(t.name) + " " + std::to_string(c.number));
        // An empty Variant can stand for a refusal because EMPTY is not a writable type.
        if (c.written.IsEmpty()) {
            EXPECT_EQ(Fehlernummer([&] { t.fromNumber(c.number, "."); }), failure::kOverflow);
        } else {
            EXPECT_EQ(t.fromNumber(c.number, "."), c.written);
        }
    }
}

TEST(ValueTypes, OnlyTheScaledTypesAreDividedByTheirDecimals) {
    struct Case {
        Variant value;
        int decPoint;
        double number;
    };
    // 1234 with two decimals is 12.34, but Currency 15000 stays 1.5 although decPoint is 3, since
    // its own four decimals are fixed.
    const std::vector<Case> cases = {
        {Variant(int16_t{1234}), 2, 12.34}, {Variant(int32_t{-5}), 1, -0.5},
        {Variant(int16_t{7}), 0, 7},        {Variant(12.5), 2, 12.5},
        {Variant(uint8_t{200}), 2, 200},    {Variant(Currency{15000}), 3, 1.5},
        {Variant("2,5"), 1, 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToText(c.value, ","));
        EXPECT_DOUBLE_EQ(UnscaledNumber(c.value, c.decPoint, ","), c.number);
    }
}

}  // namespace
}  // namespace kelvo
