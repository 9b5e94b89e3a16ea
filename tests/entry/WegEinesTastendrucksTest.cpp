#include "support/Prueffeld.h"

namespace kelvo::test {
namespace {

class WegEinesTastendrucks : public Prueffeld {};

// The road of one key press: 12 typed, then 7, on a field with two decimals and limits 0 to 999.
TEST_F(WegEinesTastendrucks, SiebenNachZwoelfSetztDasKommaUndOkSchreibtZurueck) {
    Oeffne(Variant(int32_t{1234}), Variant(int16_t{2}), Variant(int32_t{0}), Variant(int32_t{999}));
    Tippe("12");
    EXPECT_EQ(Anzeige(), "12");
    Tippe("7");
    EXPECT_EQ(Anzeige(), "127,");
    EXPECT_EQ(Z().Wert, 127);
    EXPECT_FALSE(Knopf("TastePunkt").StoredEnabled());
    EXPECT_TRUE(Knopf("TasteDel").StoredEnabled());
    EXPECT_TRUE(Knopf("Taste5").StoredEnabled());
    EXPECT_EQ(Etikett("Ausgabe").StoredCaption(), "127,");

    std::vector<std::string> ereignisse;
    maske->OnEingabeAenderung(
        [&] { ereignisse.push_back(maske->Variable() ? "Aenderung:gebunden" : "Aenderung:frei"); });
    maske->OnEingabeFertig(
        [&] { ereignisse.push_back(maske->Variable() ? "Fertig:gebunden" : "Fertig:frei"); });
    Druecke("ok");
    EXPECT_EQ(feld->Get("Value"), Variant(int32_t{12700}));
    EXPECT_EQ(feld->Get("ForeColor"), Variant(int32_t{32768}));
    EXPECT_EQ(feld->Get("BackColor"), Variant(int32_t{12632256}));
    EXPECT_EQ(ereignisse, (std::vector<std::string>{"Aenderung:gebunden", "Fertig:frei"}));
    EXPECT_TRUE(Host().berichte.empty());
}

}  // namespace
}  // namespace kelvo::test
