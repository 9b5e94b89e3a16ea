#include "AmRegler.h"
#include "support/Fehlernummer.h"

namespace kelvo::test {
namespace {

using namespace modbuserrors;

ModbusVariable Variable() {
    ModbusVariable v;
    v.server = "127.0.0.1";
    v.port = 1;  // nobody listens: these members need no controller
    v.address = 10;
    v.decPoint = 2;
    v.limitMin = -0.5;
    v.limitMax = 99.99;
    v.typeName = "KTRVARIN";
    return v;
}

TEST(ModbusFeldOhneRegler, DecPointUndGrenzenKommenAusDerKonfigurationUndBleiben) {
    const auto feld = ModbusField::Create(Variable());
    EXPECT_EQ(feld->TypeName(), "KTRVARIN");
    EXPECT_EQ(feld->Get("DecPoint"), Variant(int16_t{2}));
    // As texts with a point, which the keypad reads whatever the locale's separator.
    EXPECT_EQ(feld->Get("LimitMin"), Variant("-0.5"));
    EXPECT_EQ(feld->Get("LimitMax"), Variant("99.99"));
    for (const char* member : {"DecPoint", "LimitMin", "LimitMax"}) {
        EXPECT_EQ(Fehlernummer([&] { feld->Put(member, Variant(int16_t{5})); }), kReadOnly)
            << member;
    }
    EXPECT_EQ(feld->Get("DecPoint"), Variant(int16_t{2}));
}

TEST(ModbusFeldOhneRegler, DieFarbenBehaeltEsFuerDenHost) {
    const auto feld = ModbusField::Create(Variable());
    std::vector<std::string> gehoert;
    feld->OnWrite([&](const std::string& member, const Variant&) { gehoert.push_back(member); });
    for (const char* member : {"BackColor", "BackColorDisabled", "ForeColor"}) {
        feld->Put(member, Variant(int32_t{65280}));
        EXPECT_EQ(feld->Get(member), Variant(int32_t{65280})) << member;
    }
    EXPECT_EQ(gehoert, (std::vector<std::string>{"BackColor", "BackColorDisabled", "ForeColor"}));
    EXPECT_EQ(Fehlernummer([&] { feld->Get("Farbe"); }), failure::kNoSuchMember);
    EXPECT_EQ(Fehlernummer([&] { feld->Put("Farbe", Variant()); }), failure::kNoSuchMember);
}

TEST(ModbusFeldOhneRegler, OhneVerbindungWirdNichtsGeschrieben) {
    const auto feld = ModbusField::Create(Variable());
    EXPECT_EQ(Fehlernummer([&] { feld->Put("Value", Variant(int16_t{5})); }), kNoConnection);
    // What does not fit the register fails as the keypad's own conversions do, before anything
    // is sent.
    EXPECT_EQ(Fehlernummer([&] { feld->Put("Value", Variant(int32_t{40000})); }),
              failure::kOverflow);
    EXPECT_FALSE(feld->HasValue());
}

TEST(ModbusFeldOhneRegler, EineUnbrauchbareVariableWirdNichtGebunden) {
    struct Fall {
        const char* was;
        void (*aendere)(ModbusVariable&);
    };
    const Fall faelle[] = {
        {"No server", [](ModbusVariable& v) { v.server.clear(); }},
        {"Type 5", [](ModbusVariable& v) { v.type = VarType::R8; }},
        {"Register 65535 leaves no room",
         [](ModbusVariable& v) {
             v.type = VarType::I4;
             v.address = 65535;
         }},
        {"DecPoint 10", [](ModbusVariable& v) { v.decPoint = 10; }},
        {"The limits", [](ModbusVariable& v) { v.limitMin = 100; }},
        {"LimitMax 1e+09 is beyond what an int16 with 2 decimals holds (-327.68 to 327.67)",
         [](ModbusVariable& v) { v.limitMax = 1e9; }},
        {"LimitMin -1e+39 is beyond what a single holds",
         [](ModbusVariable& v) {
             v.type = VarType::R4;
             v.limitMin = -1e39;
         }},
        {"The poll interval", [](ModbusVariable& v) { v.poll = std::chrono::milliseconds(0); }},
    };
    for (const Fall& fall : faelle) {
        ModbusVariable v = Variable();
        fall.aendere(v);
        try {
            ModbusField::Create(v);
            ADD_FAILURE() << fall.was << ": bound";
        } catch (const Failure& f) {
            EXPECT_EQ(f.Number(), kInvalid) << fall.was;
            EXPECT_EQ(f.Description().rfind(fall.was, 0), 0u) << f.Description();
        }
    }
}

}  // namespace
}  // namespace kelvo::test
