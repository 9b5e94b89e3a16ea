#include <string>
#include <vector>

#include "entry/Eingabefeld.h"
#include "support/Berichte.h"

namespace kelvo::test {
namespace {

class Fehlerfolgen : public Eingabefeld {};

// After ESC no field is bound: every test of DecPoint counts as met, so the keys append
// separators instead of digits, the text is no number and the value stays.
TEST_F(Fehlerfolgen, TastenOhneGebundenesFeld) {
    struct Fall {
        std::string getippt;
        std::string taste;
        std::string text;
        double wert;
        std::vector<std::string> vorgaenge;
    };
    const std::vector<std::string> tastenAnzeigen(4, "TastenAnzeigen");
    auto mit = [&](std::vector<std::string> vorne) {
        vorne.insert(vorne.end(), tastenAnzeigen.begin(), tastenAnzeigen.end());
        return vorne;
    };
    const std::vector<Fall> faelle = {
        {"12", "7", "12,0,,", 12, mit({"Tasten0bis9", "Tasten0bis9", "Tasten0bis9", "UmVal"})},
        {"", "7", "0,0,,", 12.5, mit({"Tasten0bis9", "Tasten0bis9", "Tasten0bis9", "UmVal"})},
        {"1", "punkt", "1,,", 1, mit({"Tasten0bis9", "Tasten0bis9", "UmVal"})},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.getippt + " then " + f.taste);
        OeffneMit(2);
        Tippe(f.getippt);
        ASSERT_TRUE(Druecke("esc"));
        ASSERT_EQ(maske->Variable(), nullptr);
        Host().berichte.clear();

        ASSERT_TRUE(Druecke(f.taste));
        EXPECT_EQ(Anzeige(), f.text);
        EXPECT_EQ(Z().Wert, f.wert);
        EXPECT_EQ(Vorgaenge(Host().berichte), f.vorgaenge);
        EXPECT_EQ(Host().berichte[0].nummer, failure::kObjectNotSet);
        EXPECT_FALSE(Knopf("TastePunkt").StoredEnabled());
        for (int i = 0; i <= 9; ++i) {
            EXPECT_FALSE(Knopf("Taste" + std::to_string(i)).StoredEnabled()) << i;
        }
        EXPECT_TRUE(Knopf("TasteDel").StoredEnabled());
        EXPECT_EQ(Z().OkZaehler, 0);
    }
}

TEST_F(Fehlerfolgen, UnlesbarerHintergrundLeertDenTextTrotzdem) {
    OeffneMit(2);
    Etikett("Ausgabe").Injected().Fail("BackColor", headless::Access::Get, Failure(5, "sim"));
    ASSERT_TRUE(Druecke("7"));
    EXPECT_EQ(Etikett("Ausgabe").StoredBackColor(), farbe::kGrau);
    EXPECT_EQ(Anzeige(), "7");
    EXPECT_EQ(Z().Wert, 7);
    // Key availability's full-text test reads the background too; failing, it counts as full.
    EXPECT_EQ(Vorgaenge(Host().berichte),
              (std::vector<std::string>{"Tasten0bis9", "TastenAnzeigen"}));
    EXPECT_EQ(Host().berichte[0].nummer, 5);
    EXPECT_EQ(Host().berichte[0].quelle, "sim");
}

TEST_F(Fehlerfolgen, UnlesbarerHintergrundBeimLoeschenUndVorzeichen) {
    struct Fall {
        std::string taste;
        std::string text;
        std::string vorgang;
    };
    for (const Fall& f : std::vector<Fall>{
             {"del", "12,5", "TasteDel_MouseDown"},
             {"plmi", "-12,50", "TastePlMi_MouseDown"},
         }) {
        SCOPED_TRACE(f.taste);
        OeffneMit(2);
        Host().berichte.clear();
        Etikett("Ausgabe").Injected().Fail("BackColor", headless::Access::Get, Failure(5, "sim"));
        ASSERT_TRUE(Druecke(f.taste));
        EXPECT_EQ(Etikett("Ausgabe").StoredBackColor(), farbe::kGrau);
        EXPECT_EQ(Anzeige(), f.text);
        ASSERT_FALSE(Host().berichte.empty());
        EXPECT_EQ(Vorgaenge(Host().berichte)[0], f.vorgang);
        Etikett("Ausgabe").Injected().HealAll();
    }
}

// A key that cannot be switched keeps its state; the loop goes on with the next one.
TEST_F(Fehlerfolgen, EineZifferntasteLaesstSichNichtSchalten) {
    OeffneMit(2);
    Tippe("12,4");
    ASSERT_TRUE(Knopf("Taste3").StoredEnabled());
    Knopf("Taste3").Injected().Fail("Enabled", headless::Access::Set, Failure(5, "sim"));
    ASSERT_TRUE(Druecke("5"));
    EXPECT_EQ(Anzeige(), "12,45");
    for (int i = 0; i <= 9; ++i) {
        EXPECT_EQ(Knopf("Taste" + std::to_string(i)).StoredEnabled(), i == 3) << i;
    }
    EXPECT_EQ(Vorgaenge(Host().berichte), std::vector<std::string>{"TastenAnzeigen"});
}

// A failing write of the key's own step is reported under the key's name.
TEST_F(Fehlerfolgen, FehlerImTastenhandlerTragenSeinenNamen) {
    struct Fall {
        std::string taste;
        std::string etikett;
        std::string eigenschaft;
        std::string vorgang;
    };
    for (const Fall& f : std::vector<Fall>{
             {"7", "Warnung", "Visible", "Tasten0bis9"},
             {"punkt", "Warnung", "Visible", "Tasten0bis9"},
             {"del", "Warnung", "Visible", "TasteDel_MouseDown"},
             {"plmi", "Ausgabe", "Caption", "TastePlMi_MouseDown"},
         }) {
        SCOPED_TRACE(f.taste);
        OeffneMit(2);
        Tippe("1");
        Host().berichte.clear();
        Etikett(f.etikett).Injected().Fail(f.eigenschaft, headless::Access::Set, Failure(5, "sim"));
        ASSERT_TRUE(Druecke(f.taste));
        ASSERT_FALSE(Host().berichte.empty());
        EXPECT_EQ(Vorgaenge(Host().berichte)[0], f.vorgang);
        Etikett(f.etikett).Injected().HealAll();
    }
}

}  // namespace
}  // namespace kelvo::test
