#include <gtest/gtest.h>

#include "ModbusFehler.h"
#include "intern/Registerwerte.h"
#include "platform/Conversions.h"
#include "support/Fehlernummer.h"

namespace kelvo::test {
namespace {

struct Kodierung {
    VarType typ;
    Wortfolge folge;
    Variant wert;
    std::vector<uint16_t> worte;
};

TEST(Registerwerte, EinWertUndSeineRegisterEntsprechenSichInBeidenRichtungen) {
    const Kodierung faelle[] = {
        {VarType::I2, Wortfolge::HoheZuerst, Variant(int16_t{2125}), {2125}},
        {VarType::I2, Wortfolge::HoheZuerst, Variant(int16_t{-125}), {65411}},
        {VarType::I2, Wortfolge::NiedrigeZuerst, Variant(int16_t{-32768}), {32768}},
        {VarType::I4, Wortfolge::HoheZuerst, Variant(int32_t{123456}), {0x0001, 0xE240}},
        {VarType::I4, Wortfolge::NiedrigeZuerst, Variant(int32_t{123456}), {0xE240, 0x0001}},
        {VarType::I4, Wortfolge::HoheZuerst, Variant(int32_t{-2}), {0xFFFF, 0xFFFE}},
        {VarType::R4, Wortfolge::HoheZuerst, Variant(12.5f), {0x4148, 0x0000}},
        {VarType::R4, Wortfolge::NiedrigeZuerst, Variant(12.5f), {0x0000, 0x4148}},
        {VarType::R4, Wortfolge::HoheZuerst, Variant(-0.25f), {0xBE80, 0x0000}},
    };
    for (const Kodierung& fall : faelle) {
        ModbusVariable v;
        v.typ = fall.typ;
        v.wortfolge = fall.folge;
        EXPECT_EQ(modbus::Worte(v, fall.wert), fall.worte) << ToText(fall.wert, ".");
        EXPECT_EQ(modbus::Wert(v, fall.worte), fall.wert) << ToText(fall.wert, ".");
    }
}

TEST(Registerwerte, EinWertAndrenTypsWirdUmgewandeltOderScheitertWieImKeypad) {
    ModbusVariable v;
    v.typ = VarType::I2;
    EXPECT_EQ(modbus::Worte(v, Variant(12.5)), std::vector<uint16_t>{12});
    EXPECT_EQ(modbus::Worte(v, Variant("7")), std::vector<uint16_t>{7});
    EXPECT_EQ(Fehlernummer([&] { modbus::Worte(v, Variant(int32_t{40000})); }), failure::kOverflow);
    EXPECT_EQ(Fehlernummer([&] { modbus::Worte(v, Variant("sieben")); }), failure::kTypeMismatch);
    v.typ = VarType::R4;
    EXPECT_EQ(Fehlernummer([&] { modbus::Worte(v, Variant(1e39)); }), failure::kOverflow);
}

TEST(Registerwerte, EinSingleOhneZahlUndEineFalscheAnzahlSindKeinWert) {
    ModbusVariable v;
    v.typ = VarType::R4;
    const std::vector<uint16_t> nan = {0x7FC0, 0x0000};
    const std::vector<uint16_t> unendlich = {0x7F80, 0x0000};
    EXPECT_EQ(Fehlernummer([&] { modbus::Wert(v, nan); }), modbusfehler::kKeineZahl);
    EXPECT_EQ(Fehlernummer([&] { modbus::Wert(v, unendlich); }), modbusfehler::kKeineZahl);
    const std::vector<uint16_t> eines = {1};
    EXPECT_EQ(Fehlernummer([&] { modbus::Wert(v, eines); }), modbusfehler::kAntwortFehlerhaft);
}

}  // namespace
}  // namespace kelvo::test
