/*
 * Checks the conversion between a Variant and the 16-bit words of its registers, without a field
 * or a connection. Type and word order come from a ModbusVariable; ToWords first converts the
 * value to that type, and FromWords rejects words that make no number or come in the wrong count.
 * The table is run through both functions, so each row proves both directions.
 */
#include <gtest/gtest.h>

#include "ModbusErrors.h"
#include "intern/RegisterValues.h"
#include "platform/Conversions.h"
#include "support/Fehlernummer.h"

namespace kelvo::test {
namespace {

struct Kodierung {
    VarType typ;
    WordOrder folge;
    Variant wert;
    std::vector<uint16_t> worte;
};

TEST(RegisterValues, EinWertUndSeineRegisterEntsprechenSichInBeidenRichtungen) {
    // Negative numbers are two's complement: -125 is 65536 - 125 = 65411. 123456 is 1 * 65536 +
    // 57920, so the high word is 0x0001 and the low word 0xE240; the word order swaps the two but
    // not the bytes within them.
    const Kodierung faelle[] = {
        {VarType::I2, WordOrder::HighFirst, Variant(int16_t{2125}), {2125}},
        {VarType::I2, WordOrder::HighFirst, Variant(int16_t{-125}), {65411}},
        {VarType::I2, WordOrder::LowFirst, Variant(int16_t{-32768}), {32768}},
        {VarType::I4, WordOrder::HighFirst, Variant(int32_t{123456}), {0x0001, 0xE240}},
        {VarType::I4, WordOrder::LowFirst, Variant(int32_t{123456}), {0xE240, 0x0001}},
        {VarType::I4, WordOrder::HighFirst, Variant(int32_t{-2}), {0xFFFF, 0xFFFE}},
        {VarType::R4, WordOrder::HighFirst, Variant(12.5f), {0x4148, 0x0000}},
        {VarType::R4, WordOrder::LowFirst, Variant(12.5f), {0x0000, 0x4148}},
        {VarType::R4, WordOrder::HighFirst, Variant(-0.25f), {0xBE80, 0x0000}},
    };
    for (const Kodierung& fall : faelle) {
        ModbusVariable v;
        v.type = fall.typ;
        v.wordOrder = fall.folge;
        EXPECT_EQ(modbus::ToWords(v, fall.wert), fall.worte) << ToText(fall.wert, ".");
        EXPECT_EQ(modbus::FromWords(v, fall.worte), fall.wert) << ToText(fall.wert, ".");
    }
}

TEST(RegisterValues, EinWertAndrenTypsWirdUmgewandeltOderScheitertWieImKeypad) {
    ModbusVariable v;
    v.type = VarType::I2;
    // The half is not rounded up to 13.
    EXPECT_EQ(modbus::ToWords(v, Variant(12.5)), std::vector<uint16_t>{12});
    EXPECT_EQ(modbus::ToWords(v, Variant("7")), std::vector<uint16_t>{7});
    EXPECT_EQ(Fehlernummer([&] { modbus::ToWords(v, Variant(int32_t{40000})); }),
              failure::kOverflow);
    EXPECT_EQ(Fehlernummer([&] { modbus::ToWords(v, Variant("sieben")); }), failure::kTypeMismatch);
    v.type = VarType::R4;
    EXPECT_EQ(Fehlernummer([&] { modbus::ToWords(v, Variant(1e39)); }), failure::kOverflow);
}

TEST(RegisterValues, EinSingleOhneZahlUndEineFalscheAnzahlSindKeinWert) {
    ModbusVariable v;
    v.type = VarType::R4;
    const std::vector<uint16_t> nan = {0x7FC0, 0x0000};
    // All exponent bits set and no fraction is infinity, refused like the NaN.
    const std::vector<uint16_t> unendlich = {0x7F80, 0x0000};
    EXPECT_EQ(Fehlernummer([&] { modbus::FromWords(v, nan); }), modbuserrors::kNotANumber);
    EXPECT_EQ(Fehlernummer([&] { modbus::FromWords(v, unendlich); }), modbuserrors::kNotANumber);
    // A single needs two words.
    const std::vector<uint16_t> eines = {1};
    EXPECT_EQ(Fehlernummer([&] { modbus::FromWords(v, eines); }), modbuserrors::kMalformedReply);
}

}  // namespace
}  // namespace kelvo::test
