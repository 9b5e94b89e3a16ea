#include <string>
#include <vector>

#include "entry/Eingabefeld.h"
#include "support/Beispiele.h"

namespace kelvo::test {
namespace {

using Fall = beispiele::Eintippen;

std::string Name(const Fall& f) {
    return "\"" + f.vorher + "\"" + (f.unberuehrt ? " untouched" : "") + " + " + f.taste;
}

class Eingabetasten : public Eingabefeld {
  protected:
    // Presses the key on the text through the platform and checks what the press left.
    void Pruefe(const Fall& f) {
        SCOPED_TRACE(Name(f));
        StelleBereit(f.vorher, f.unberuehrt);
        Z().OkZaehler = 2;
        ASSERT_TRUE(Druecke(f.taste));
        EXPECT_EQ(Anzeige(), f.nachher);
        EXPECT_EQ(Z().Wert, f.wert);
        EXPECT_EQ(Etikett("Ausgabe").StoredBackColor(), farbe::kGrau);
        EXPECT_EQ(Etikett("Ausgabe").StoredCaption(), f.nachher);
        EXPECT_EQ(Z().OkZaehler, 0);
    }

    // A table of presses on a field with its decimals, none of which reports a failure.
    void PruefeTabelle(const beispiele::Eintipptabelle& tabelle) {
        OeffneMit(tabelle.decPoint);
        ASSERT_EQ(Z().MaxStellen, 3);
        for (const Fall& f : tabelle.faelle) {
            Pruefe(f);
        }
        EXPECT_TRUE(Host().berichte.empty());
    }
};

TEST_F(Eingabetasten, ZiffernUndKommaMitZweiNachkommastellen) {
    PruefeTabelle(beispiele::kZiffernUndKomma);
}

TEST_F(Eingabetasten, ZiffernInGanzenZahlenErsetzenDieFuehrendeNull) {
    PruefeTabelle(beispiele::kGanzeZahlen);
}

TEST_F(Eingabetasten, LoeschenNimmtDasLetzteZeichenUndDieNullVorDemKomma) {
    PruefeTabelle(beispiele::kLoeschen);
}

TEST_F(Eingabetasten, VorzeichenWechseltWertUndText) {
    PruefeTabelle(beispiele::kVorzeichen);
}

// Digits, separator and delete leave the range check to OK: beyond a limit the text stays black.
TEST_F(Eingabetasten, ZiffernUndLoeschenZeigenKeineWarnung) {
    Oeffne(Variant(1.0), Variant(int16_t{0}), Variant(int32_t{0}), Variant(int32_t{50}));
    for (const Fall& f : std::vector<Fall>{
             {"5", false, "7", "57", 57},
             {"577", false, "del", "57", 57},
         }) {
        Etikett("Warnung").SetVisible(true);
        Etikett("Ausgabe").SetForeColor(farbe::kRot);
        Pruefe(f);
        EXPECT_FALSE(Etikett("Warnung").StoredVisible());
        EXPECT_EQ(Etikett("Ausgabe").StoredForeColor(), farbe::kSchwarz);
    }
}

// The sign key runs the range check at once.
TEST_F(Eingabetasten, VorzeichenUeberDieGrenzeWarntSofort) {
    Oeffne(Variant(20.0), Variant(int16_t{0}), Variant(int32_t{-10}), Variant(int32_t{50}));
    Pruefe({"20", true, "plmi", "-20", -20});
    EXPECT_TRUE(Etikett("Warnung").StoredVisible());
    EXPECT_EQ(Etikett("Warnung").StoredCaption(), "< min");
    EXPECT_EQ(Etikett("Ausgabe").StoredForeColor(), farbe::kRot);
}

}  // namespace
}  // namespace kelvo::test
