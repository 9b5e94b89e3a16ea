#include "AmRegler.h"
#include "support/Fehlernummer.h"

namespace kelvo::test {
namespace {

using namespace modbuserrors;

TEST_F(AmRegler, MbpollSchreibtUndDasFeldZeigtEsNachDerNaechstenAbfrage) {
    StarteRegler({"--set", "100:int16=1000"});
    const auto modbusFeld = FeldAmRegler(VarType::I2, 100, 1, 0, 300);
    const auto gehoert = ValueMithoeren(*modbusFeld);
    ASSERT_TRUE(Warte([&] { return modbusFeld->HasValue(); }));
    EXPECT_EQ(modbusFeld->Get("Value"), Variant(int16_t{1000}));

    MbpollSchreibt(regler->Port(), 100, 1234);
    ASSERT_TRUE(Warte([&] { return modbusFeld->Get("Value") == Variant(int16_t{1234}); }));
    // Heard once per change, not at every poll.
    Laufe(std::chrono::milliseconds(500));
    EXPECT_EQ(*gehoert, (std::vector<Variant>{Variant(int16_t{1000}), Variant(int16_t{1234})}));
}

// The description of the failure that reading Value gives now, or "" when Value reads.
std::string Grund(ModbusField& feld) {
    try {
        feld.Get("Value");
    } catch (const Failure& f) {
        EXPECT_EQ(f.Source(), kModbusSource);
        return f.Description();
    }
    return "";
}

TEST_F(AmRegler, ValueScheitertKlarSolangeKeinReglerDaIstUndDasFeldVerbindetSichDannSelbst) {
    StarteRegler({"--set", "100:int16=1000"});
    regler->Stoppe();
    const auto modbusFeld = FeldAmRegler(VarType::I2, 100, 1, 0, 300);
    const std::string server = "127.0.0.1:" + std::to_string(regler->Port());
    EXPECT_EQ(Fehlernummer([&] { modbusFeld->Get("Value"); }), kNoConnection);
    EXPECT_EQ(Grund(*modbusFeld).rfind("No connection to the controller at " + server, 0), 0u);
    ASSERT_TRUE(Warte([&] { return Grund(*modbusFeld).find("refused") != std::string::npos; }))
        << Grund(*modbusFeld);

    // The keypad reports it and goes on, as for any failing step.
    Erzeuge();
    feld = modbusFeld;
    maske->SetVariable(feld);
    maske->SetStartNachVorgang(true);
    fenster->Show();
    ASSERT_FALSE(Host().berichte.empty());
    for (const Bericht& bericht : Host().berichte) {
        EXPECT_EQ(bericht.nummer, kNoConnection);
        EXPECT_EQ(bericht.quelle, kModbusSource);
    }
    EXPECT_EQ(Z().Angezeigt, kTrue);
    Druecke("esc");

    regler->Starte();
    ASSERT_TRUE(Warte([&] { return modbusFeld->HasValue(); }));
    EXPECT_EQ(modbusFeld->Get("Value"), Variant(int16_t{1000}));
}

TEST_F(AmRegler, DerVerlustDerVerbindungWirdGehoertUndValueScheitertDanach) {
    StarteRegler({"--set", "100:int16=1000"});
    const auto modbusFeld = FeldAmRegler(VarType::I2, 100, 1, 0, 300);
    ASSERT_TRUE(Warte([&] { return modbusFeld->HasValue(); }));
    const auto gehoert = ValueMithoeren(*modbusFeld);
    regler->Stoppe();
    ASSERT_TRUE(Warte([&] { return !modbusFeld->HasValue(); }));
    EXPECT_EQ(*gehoert, std::vector<Variant>{Variant()});
    EXPECT_EQ(Fehlernummer([&] { modbusFeld->Get("Value"); }), kNoConnection);
}

TEST_F(AmRegler, EinHandlerDerBeimLesenScheitertHaeltDasFeldNichtAuf) {
    StarteRegler({"--set", "100:int16=1000"});
    const auto modbusFeld = FeldAmRegler(VarType::I2, 100, 1, 0, 300);
    int gerufen = 0;
    modbusFeld->OnWrite([&](const std::string&, const Variant&) {
        ++gerufen;
        throw Failure(failure::kInvalidCall);
    });
    ASSERT_TRUE(Warte([&] { return modbusFeld->HasValue(); }));
    MbpollSchreibt(regler->Port(), 100, 1234);
    ASSERT_TRUE(Warte([&] { return modbusFeld->Get("Value") == Variant(int16_t{1234}); }));
    EXPECT_EQ(gerufen, 2);
}

TEST_F(AmRegler, EinZweitesFeldAufDerselbenVerbindungHatBisZuSeinemErstenLesenKeinenWert) {
    StarteRegler({"--set", "100:int16=1000", "--set", "101:int16=-7"});
    const auto erstes = FeldAmRegler(VarType::I2, 100, 1, 0, 300);
    ASSERT_TRUE(Warte([&] { return erstes->HasValue(); }));
    const auto zweites = FeldAmRegler(VarType::I2, 101, 0, -10, 10);
    EXPECT_EQ(Fehlernummer([&] { zweites->Get("Value"); }), kNoValueYet);
    EXPECT_NE(Grund(*zweites).find("register 101"), std::string::npos) << Grund(*zweites);
    ASSERT_TRUE(Warte([&] { return zweites->HasValue(); }));
    EXPECT_EQ(zweites->Get("Value"), Variant(int16_t{-7}));
}

TEST_F(AmRegler, EinLesenDasDerReglerAblehntNenntSeineAusnahme) {
    StarteRegler({"--registers", "100"});
    const auto modbusFeld = FeldAmRegler(VarType::I4, 99, 0, 0, 300);
    ASSERT_TRUE(Warte([&] { return Grund(*modbusFeld).find("refused") != std::string::npos; }));
    EXPECT_EQ(Fehlernummer([&] { modbusFeld->Get("Value"); }), kRefused);
    EXPECT_NE(Grund(*modbusFeld).find("register 99 and 100"), std::string::npos);
    EXPECT_NE(Grund(*modbusFeld).find("illegal data address (Modbus exception 2)"),
              std::string::npos)
        << Grund(*modbusFeld);
}

TEST_F(AmRegler, EinSingleOhneZahlIstKeinWert) {
    StarteRegler({"--set", "100:uint16=32704", "--set", "101:uint16=0"});
    const auto modbusFeld = FeldAmRegler(VarType::R4, 100, 2, 0, 300);
    ASSERT_TRUE(Warte([&] { return Grund(*modbusFeld).find("no number") != std::string::npos; }))
        << Grund(*modbusFeld);
    EXPECT_EQ(Fehlernummer([&] { modbusFeld->Get("Value"); }), kNotANumber);
}

}  // namespace
}  // namespace kelvo::test
