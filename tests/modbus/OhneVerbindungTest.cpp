// A controller that is switched off while the operator works: the entry on a field whose value
// cannot be read opens empty, and OK writes only what the operator typed in it, never the value
// committed into another field before.
#include "AmRegler.h"
#include "ModbusErrors.h"
#include "support/Ereignisse.h"

namespace kelvo::test {
namespace {

class OhneVerbindung : public AmRegler {
  protected:
    // The controller's setpoint 185.0 at register 100 and spindle speed 3000 at register 102.
    // The spindle speed's entry is opened, the controller switched off, 123 typed and OK pressed;
    // then the setpoint's entry opens while the controller is still off, and the controller is
    // switched on again.
    void SetUp() override {
        AmRegler::SetUp();
        if (IsSkipped()) {
            return;
        }
        StarteRegler({"--set", "100:int16=1850", "--set", "102:int16=3000"});
        sollwert = FeldAmRegler(VarType::I2, 100, 1, 0, 300);
        drehzahl = FeldAmRegler(VarType::I2, 102, 0, 0, 6000);
        ASSERT_TRUE(Warte([&] { return sollwert->HasValue(); }));
        Oeffne(drehzahl);
        regler->Stoppe();
        ASSERT_TRUE(Warte([&] { return !drehzahl->HasValue() && !sollwert->HasValue(); }));
        Tippe("123");
        Druecke("ok");
        ASSERT_FALSE(Host().berichte.empty());
        EXPECT_EQ(Host().berichte.back().nummer, modbuserrors::kNoConnection);

        Host().berichte.clear();
        feld = sollwert;
        maske->SetVariable(sollwert);
        maske->SetStartNachVorgang(true);
        ereignisse = Mithoeren(*maske);
        ASSERT_FALSE(Host().berichte.empty());
        EXPECT_EQ(Host().berichte.front().nummer, modbuserrors::kNoConnection);
        EXPECT_EQ(Anzeige(), "");
        EXPECT_EQ(Etikett("Ausgabe").StoredCaption(), "");

        regler->Starte();
        ASSERT_TRUE(Warte([&] { return sollwert->HasValue(); }));
        EXPECT_EQ(sollwert->Get("Value"), Variant(int16_t{1850}));
        Host().berichte.clear();
    }

    std::shared_ptr<ModbusField> sollwert;
    std::shared_ptr<ModbusField> drehzahl;
    std::shared_ptr<std::vector<std::string>> ereignisse;
};

TEST_F(OhneVerbindung, OkOhneEingabeSchreibtNichts) {
    Druecke("ok");
    EXPECT_TRUE(Host().berichte.empty());
    EXPECT_EQ(*ereignisse, std::vector<std::string>{"Fertig:frei"});
    EXPECT_EQ(MbpollLiest(regler->Port(), 100), "1850");
    EXPECT_EQ(MbpollLiest(regler->Port(), 102), "3000");
}

TEST_F(OhneVerbindung, OkSchreibtDenGetipptenWert) {
    Tippe("200");
    Druecke("ok");
    EXPECT_TRUE(Host().berichte.empty());
    EXPECT_EQ(*ereignisse, (std::vector<std::string>{"Aenderung:gebunden", "Fertig:frei"}));
    EXPECT_EQ(MbpollLiest(regler->Port(), 100), "2000");
    EXPECT_EQ(MbpollLiest(regler->Port(), 102), "3000");
}

}  // namespace
}  // namespace kelvo::test
