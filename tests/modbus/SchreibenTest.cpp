#include <QTimer>

#include "AmRegler.h"
#include "support/Ereignisse.h"
#include "support/Fehlernummer.h"

namespace kelvo::test {
namespace {

using namespace modbuserrors;

// The leading number of what mbpoll shows ("65411 (-125)" shows 65411, and -125 as signed).
struct SechzehnBit {
    const char* getippt;
    Variant value;
    const char* mbpoll;
};

class SchreibenAmRegler : public AmRegler, public ::testing::WithParamInterface<SechzehnBit> {};

TEST_P(SchreibenAmRegler, EinSechzehnBitFeldMitEinerDezimaleSchreibtDenSkaliertenWert) {
    StarteRegler({"--set", "100:int16=0"});
    Oeffne(FeldAmRegler(VarType::I2, 100, 1, -100, 300));
    const auto ereignisse = Mithoeren(*maske);
    const auto gehoert = ValueMithoeren(*feld);
    Tippe(GetParam().getippt);
    Druecke("ok");

    EXPECT_TRUE(Host().berichte.empty());
    EXPECT_EQ(*ereignisse, (std::vector<std::string>{"Aenderung:gebunden", "Fertig:frei"}));
    EXPECT_EQ(*gehoert, std::vector<Variant>{GetParam().value});
    EXPECT_EQ(MbpollLiest(regler->Port(), 100), GetParam().mbpoll);
    EXPECT_EQ(feld->Get("Value"), GetParam().value);
}

TEST_F(AmRegler, EinUnveraenderterWertWirdGeschriebenUndGehoert) {
    StarteRegler({"--set", "100:int16=1000"});
    Oeffne(FeldAmRegler(VarType::I2, 100, 1, 0, 300));
    const auto gehoert = ValueMithoeren(*feld);
    Druecke("ok");

    EXPECT_TRUE(Host().berichte.empty());
    EXPECT_EQ(*gehoert, std::vector<Variant>{Variant(int16_t{1000})});
    EXPECT_EQ(MbpollLiest(regler->Port(), 100), "1000");
}

INSTANTIATE_TEST_SUITE_P(Werte, SchreibenAmRegler,
                         ::testing::Values(SechzehnBit{"212,5", Variant(int16_t{2125}), "2125"},
                                           // Two's complement: unsigned 65411, signed -125.
                                           SechzehnBit{"12,5-", Variant(int16_t{-125}),
                                                       "65411 (-125)"}));

struct ZweiRegister {
    const char* name;
    VarType typ;
    WordOrder folge;
    int16_t decPoint;
    const char* getippt;
    Variant value;
    const char* mbpollTyp;
    const char* mbpoll;
};

class ZweiRegisterAmRegler : public AmRegler, public ::testing::WithParamInterface<ZweiRegister> {};

TEST_P(ZweiRegisterAmRegler, StehenInDerEingestelltenWortfolge) {
    const ZweiRegister& fall = GetParam();
    StarteRegler();
    Oeffne(FeldAmRegler(fall.typ, 200, fall.decPoint, -100000, 100000, fall.folge));
    Tippe(fall.getippt);
    Druecke("ok");

    EXPECT_TRUE(Host().berichte.empty());
    EXPECT_EQ(feld->Get("Value"), fall.value);
    // mbpoll reads the lower word first unless told -B.
    const bool hoheZuerst = fall.folge == WordOrder::HighFirst;
    EXPECT_EQ(MbpollLiest(regler->Port(), 200, fall.mbpollTyp, hoheZuerst), fall.mbpoll);
    EXPECT_NE(MbpollLiest(regler->Port(), 200, fall.mbpollTyp, !hoheZuerst), fall.mbpoll);
}

INSTANTIATE_TEST_SUITE_P(
    Typen, ZweiRegisterAmRegler,
    ::testing::Values(ZweiRegister{"int32_hohe_zuerst", VarType::I4, WordOrder::HighFirst, 2,
                                   "1234,56", Variant(int32_t{123456}), "4:int", "123456"},
                      ZweiRegister{"int32_niedrige_zuerst", VarType::I4, WordOrder::LowFirst, 2,
                                   "1234,56", Variant(int32_t{123456}), "4:int", "123456"},
                      ZweiRegister{"int32_negativ", VarType::I4, WordOrder::HighFirst, 0, "70000-",
                                   Variant(int32_t{-70000}), "4:int", "-70000"},
                      ZweiRegister{"single_hohe_zuerst", VarType::R4, WordOrder::HighFirst, 2,
                                   "12,75", Variant(12.75f), "4:float", "12.75"},
                      ZweiRegister{"single_niedrige_zuerst", VarType::R4, WordOrder::LowFirst, 2,
                                   "12,75", Variant(12.75f), "4:float", "12.75"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Ablehnung {
    const char* code;
    const char* name;
};

class AblehnungAmRegler : public AmRegler, public ::testing::WithParamInterface<Ablehnung> {};

TEST_P(AblehnungAmRegler, DerBerichtNenntDieAusnahmeDesReglers) {
    TippeAmRegler({"--refuse", QString("100=") + GetParam().code});
    const auto ereignisse = Mithoeren(*maske);
    Druecke("ok");

    ASSERT_EQ(Host().berichte.size(), 1u);
    const Bericht& bericht = Host().berichte[0];
    EXPECT_EQ(bericht.nummer, kRefused);
    EXPECT_EQ(bericht.quelle, kModbusSource);
    EXPECT_NE(bericht.beschreibung.find(GetParam().name), std::string::npos)
        << bericht.beschreibung;
    EXPECT_NE(bericht.beschreibung.find("register 100"), std::string::npos);
    EXPECT_EQ(bericht.text, "###U:### ###B:false### ###F:0###TasteOk_Click");
    // The keypad goes on as for any failing step; the field keeps the controller's value, so
    // the entry ends with no change announced.
    EXPECT_EQ(*ereignisse, std::vector<std::string>{"Fertig:frei"});
    EXPECT_EQ(feld->Get("Value"), Variant(int16_t{1000}));
    EXPECT_EQ(MbpollLiest(regler->Port(), 100), "1000");
}

INSTANTIATE_TEST_SUITE_P(
    Ausnahmen, AblehnungAmRegler,
    ::testing::Values(Ablehnung{"2", "illegal data address (Modbus exception 2)"},
                      Ablehnung{"3", "illegal data value (Modbus exception 3)"},
                      Ablehnung{"4", "server device failure (Modbus exception 4)"}));

TEST_F(AmRegler, EinReglerDerVorOkEndetLaesstDasSchreibenScheiternUndZeigtDannSeinenWert) {
    TippeAmRegler();
    const auto ereignisse = Mithoeren(*maske);
    regler->Stoppe();
    Druecke("ok");

    EXPECT_EQ(*ereignisse, std::vector<std::string>{"Fertig:frei"});
    ASSERT_EQ(Host().berichte.size(), 1u);
    EXPECT_EQ(Host().berichte[0].nummer, kConnectionLost);
    EXPECT_EQ(Host().berichte[0].quelle, kModbusSource);
    EXPECT_EQ(Host().berichte[0].text, "###U:### ###B:false### ###F:0###TasteOk_Click");
    const auto modbusFeld = std::static_pointer_cast<ModbusField>(feld);
    EXPECT_EQ(Fehlernummer([&] { modbusFeld->Get("Value"); }), kNoConnection);

    regler->Starte();
    ASSERT_TRUE(Warte([&] { return modbusFeld->HasValue(); }));
    EXPECT_EQ(modbusFeld->Get("Value"), Variant(int16_t{1000}));
}

TEST_F(AmRegler, EinReglerDerNichtAntwortetLaesstDasSchreibenNachDemZeitlimitScheitern) {
    zeitlimit = std::chrono::milliseconds(300);
    TippeAmRegler();
    regler->Halte();
    Druecke("ok");

    ASSERT_EQ(Host().berichte.size(), 1u);
    EXPECT_EQ(Host().berichte[0].nummer, kTimedOut);
    EXPECT_NE(Host().berichte[0].beschreibung.find("within 300 ms"), std::string::npos)
        << Host().berichte[0].beschreibung;
    // Whatever the controller sends after that cannot be told from an answer to a later request:
    // the field lets go of the connection, and has no value until it has read one on the next.
    EXPECT_EQ(Fehlernummer([&] { feld->Get("Value"); }), kNoConnection);
    // The controller that wakes up took the write late; the field shows what it then holds,
    // read from it, and never sends the write again.
    regler->Weiter();
    ASSERT_TRUE(Warte([&] { return MbpollLiest(regler->Port(), 100) == "2125"; }));
    const auto modbusFeld = std::static_pointer_cast<ModbusField>(feld);
    ASSERT_TRUE(Warte(
        [&] { return modbusFeld->HasValue() && feld->Get("Value") == Variant(int16_t{2125}); }));
}

TEST_F(AmRegler, WaehrendDesWartensAufDieAntwortDarfDerHostLoslassen) {
    zeitlimit = std::chrono::milliseconds(300);
    TippeAmRegler();
    regler->Halte();
    int32_t zweitesSchreiben = 0;
    // A host timer runs inside the wait: it writes the same field and lets go of everything.
    QTimer::singleShot(50, [&] {
        zweitesSchreiben = Fehlernummer([&] { feld->Put("Value", Variant(int16_t{5})); });
        feld.reset();
        maske->SetVariable(nullptr);
        maske.reset();
    });
    Druecke("ok");

    EXPECT_EQ(zweitesSchreiben, kBusy);
    ASSERT_EQ(Host().berichte.size(), 1u);
    EXPECT_EQ(Host().berichte[0].nummer, kTimedOut);
    EXPECT_EQ(maske, nullptr);
    EXPECT_EQ(feld, nullptr);
}

}  // namespace
}  // namespace kelvo::test
