#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "control/WertFeld.h"
#include "support/Fehlernummer.h"

namespace kelvo::test {
namespace {

TEST(FertigesHostfeld, HatDieMitgliederEinesHostfeldsUndSonstKeine) {
    WertFeld feld;
    for (const std::string name : {"Value", "DecPoint", "LimitMin", "LimitMax", "BackColor",
                                   "BackColorDisabled", "ForeColor"}) {
        EXPECT_EQ(feld.Get(name), Variant()) << name;
        feld.Put(name, Variant(int32_t{7}));
        EXPECT_EQ(feld.Get(name), Variant(int32_t{7})) << name;
    }
    for (const std::string name : {"Wert", "", "Valuex"}) {
        EXPECT_EQ(Fehlernummer([&] { feld.Get(name); }), failure::kNoSuchMember) << name;
        EXPECT_EQ(Fehlernummer([&] { feld.Put(name, Variant()); }), failure::kNoSuchMember) << name;
    }
    EXPECT_EQ(Fehlernummer([&] { feld.Call("Value", {}); }), failure::kNoSuchMember);
}

TEST(FertigesHostfeld, BehaeltDenTypDesGeschriebenenWerts) {
    WertFeld feld;
    feld.Put("Value", Variant(int16_t{12}));
    EXPECT_EQ(feld.Get("Value").Type(), VarType::I2);
    feld.Put("Value", Variant("12,5"));
    EXPECT_EQ(feld.Get("Value"), Variant("12,5"));
}

TEST(FertigesHostfeld, DerTypnameIstEinstellbar) {
    WertFeld feld;
    EXPECT_EQ(feld.TypeName(), "KTRVAROUT");
    feld.SetTypeName("KTRVARIN");
    EXPECT_EQ(feld.TypeName(), "KTRVARIN");
    EXPECT_EQ(WertFeld("Feld").TypeName(), "Feld");
}

TEST(FertigesHostfeld, JedesSchreibenWirdGehoertNachdemEsGespeichertIst) {
    WertFeld feld;
    std::vector<std::pair<std::string, Variant>> gehoert;
    feld.OnWrite([&](const std::string& name, const Variant& wert) {
        EXPECT_EQ(feld.Get(name), wert);
        gehoert.emplace_back(name, wert);
    });
    feld.Put("BackColor", Variant(int32_t{65280}));
    feld.Put("BackColor", Variant(int32_t{65280}));
    feld.Put("Value", Variant(1.5));
    EXPECT_EQ(Fehlernummer([&] { feld.Put("Farbe", Variant()); }), failure::kNoSuchMember);
    const std::vector<std::pair<std::string, Variant>> erwartet = {
        {"BackColor", Variant(int32_t{65280})},
        {"BackColor", Variant(int32_t{65280})},
        {"Value", Variant(1.5)}};
    EXPECT_EQ(gehoert, erwartet);
}

}  // namespace
}  // namespace kelvo::test
