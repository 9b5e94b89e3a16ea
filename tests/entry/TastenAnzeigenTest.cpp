#include <string>
#include <vector>

#include "entry/Eingabefeld.h"
#include "support/Beispiele.h"
#include "support/Lauschfeld.h"
#include "support/Tasten.h"

namespace kelvo::test {
namespace {

class TastenAnzeigen : public Eingabefeld {
  protected:
    // Sets the digit keys, the separator and delete to the opposite of what is expected, so that
    // each state checked afterwards was written by the run.
    void Umgekehrt(bool ziffern, bool null, bool punkt, bool del) {
        for (int i = 1; i <= 9; ++i) {
            Knopf("Taste" + std::to_string(i)).SetEnabled(!ziffern);
        }
        Knopf("Taste0").SetEnabled(!null);
        Knopf("TastePunkt").SetEnabled(!punkt);
        Knopf("TasteDel").SetEnabled(!del);
    }

    void PruefeZiffern(bool ziffern, bool null) {
        for (int i = 1; i <= 9; ++i) {
            EXPECT_EQ(Knopf("Taste" + std::to_string(i)).StoredEnabled(), ziffern) << i;
        }
        EXPECT_EQ(Knopf("Taste0").StoredEnabled(), null);
    }
};

TEST_F(TastenAnzeigen, ZweiNachkommastellen) {
    OeffneMit(2);
    ASSERT_EQ(Z().MaxStellen, 3);
    for (const beispiele::Tastenstand& f : beispiele::kTastenZweiNachkommastellen) {
        SCOPED_TRACE(f.text);
        Stelle(f.text, f.unberuehrt);
        Umgekehrt(f.ziffern, f.null, f.punkt, f.del);
        Pruefzugang::TastenAnzeigen(*maske);
        PruefeZiffern(f.ziffern, f.null);
        EXPECT_EQ(Knopf("TastePunkt").StoredEnabled(), f.punkt);
        EXPECT_EQ(Knopf("TasteDel").StoredEnabled(), f.del);
        EXPECT_EQ(Etikett("Ausgabe").StoredCaption(), f.text);
    }
    EXPECT_TRUE(Host().berichte.empty());
}

TEST_F(TastenAnzeigen, GanzeZahlen) {
    Oeffne(Variant(1.0), Variant(int16_t{0}), Variant(int32_t{0}), Variant(int32_t{99}));
    ASSERT_EQ(Z().MaxStellen, 2);
    for (const beispiele::Tastenstand& f : beispiele::kTastenGanzeZahlen) {
        SCOPED_TRACE(f.text + (f.unberuehrt ? " untouched" : ""));
        Stelle(f.text, f.unberuehrt);
        Umgekehrt(f.ziffern, f.null, f.punkt, f.del);
        Pruefzugang::TastenAnzeigen(*maske);
        PruefeZiffern(f.ziffern, f.null);
        EXPECT_EQ(Knopf("TastePunkt").StoredEnabled(), f.punkt);
        EXPECT_EQ(Knopf("TasteDel").StoredEnabled(), f.del);
    }
    EXPECT_TRUE(Host().berichte.empty());
}

TEST_F(TastenAnzeigen, SchrittUndVorzeichentastenFolgenDenGrenzen) {
    struct Fall {
        double min, max, wert;
        bool plus1, minus1, plmi;
    };
    for (const Fall& f : std::vector<Fall>{
             {-50, 50, 10, true, true, true},
             {0, 50, 10, true, true, false},
             {-50, 0, -10, true, true, false},
             {-50, 50, 50, false, true, true},
             {-50, 50, -50, true, false, true},
             {5, 5, 5, false, false, false},
         }) {
        SCOPED_TRACE(std::to_string(f.min) + ".." + std::to_string(f.max) + " " +
                     std::to_string(f.wert));
        Oeffne(Variant(f.wert), Variant(int16_t{0}), Variant(f.min), Variant(f.max));
        EXPECT_EQ(Knopf("Plus1").StoredEnabled(), f.plus1);
        EXPECT_EQ(Knopf("Minus1").StoredEnabled(), f.minus1);
        EXPECT_EQ(Knopf("TastePlMi").StoredEnabled(), f.plmi);
    }
}

// On a limit the warning stays as the range check set it; strictly inside it goes.
TEST_F(TastenAnzeigen, WarnungGehtNurStrengInnerhalbDerGrenzen) {
    struct Fall {
        double wert;
        bool warnung;
        Colour text;
    };
    OeffneMit(2);
    for (const Fall& f : std::vector<Fall>{
             {999, true, farbe::kGelb},
             {-999, true, farbe::kGelb},
             {1200, true, farbe::kGelb},
             {998.99, false, farbe::kSchwarz},
         }) {
        SCOPED_TRACE(f.wert);
        Etikett("Warnung").SetVisible(true);
        Etikett("Ausgabe").SetForeColor(farbe::kGelb);
        Z().Wert = f.wert;
        Pruefzugang::TastenAnzeigen(*maske);
        EXPECT_EQ(Etikett("Warnung").StoredVisible(), f.warnung);
        EXPECT_EQ(Etikett("Ausgabe").StoredForeColor(), f.text);
    }
}

TEST_F(TastenAnzeigen, NurNegativesFeldMachtDieGetippteZifferNegativ) {
    Oeffne(Variant(-10.0), Variant(int16_t{2}), Variant(int32_t{-50}), Variant(int32_t{0}));
    ASSERT_EQ(Anzeige(), "-10,00");
    ASSERT_TRUE(Druecke("5"));
    EXPECT_EQ(Anzeige(), "-5,00");
    EXPECT_EQ(Etikett("Ausgabe").StoredCaption(), "-5,00");
    EXPECT_EQ(Z().Wert, -5);
    PruefeZiffern(false, false);
    EXPECT_FALSE(Knopf("TastePunkt").StoredEnabled());
    EXPECT_TRUE(Knopf("TasteDel").StoredEnabled());
    EXPECT_FALSE(Knopf("TastePlMi").StoredEnabled());
    EXPECT_TRUE(Knopf("Plus1").StoredEnabled());
    EXPECT_TRUE(Knopf("Minus1").StoredEnabled());
}

TEST_F(TastenAnzeigen, NurNegativesFeldZeigtDenWertDesHostsNegiert) {
    Oeffne(Variant(int32_t{500}), Variant(int16_t{2}), Variant(int32_t{-50}), Variant(int32_t{0}));
    EXPECT_EQ(Anzeige(), "-5,00");
    EXPECT_EQ(Etikett("Ausgabe").StoredCaption(), "-5,00");
    EXPECT_EQ(Z().Wert, -5);
}

// Locked, only the sign of a field without positive values is put right; nothing is shown.
TEST_F(TastenAnzeigen, GesperrtLaeuftNurDerErsteSchritt) {
    Host().parameter["parameter<.fph_vor>"] = Variant::Boolean(true);
    Host().parameter["Ch1.T_zyk_linie<.mw_keineeing>"] = Variant::Boolean(true);
    Oeffne(Variant(-10.0), Variant(int16_t{2}), Variant(int32_t{-50}), Variant(int32_t{0}));
    ASSERT_EQ(Z().Gesperrt, kTrue);
    Z().Wert = 5;
    Etikett("Warnung").SetVisible(true);
    std::vector<bool> vorher;
    for (const std::string& name : AlleTasten()) {
        vorher.push_back(Knopf(name).StoredEnabled());
    }
    const uint64_t schreibvorgaenge = fenster->ChildWrites();

    Pruefzugang::TastenAnzeigen(*maske);

    EXPECT_EQ(Z().Wert, -5);
    EXPECT_EQ(Anzeige(), "-5,00");
    EXPECT_EQ(Etikett("Ausgabe").StoredCaption(), "-10,00");
    EXPECT_EQ(fenster->ChildWrites(), schreibvorgaenge);
    std::vector<bool> nachher;
    for (const std::string& name : AlleTasten()) {
        nachher.push_back(Knopf(name).StoredEnabled());
    }
    EXPECT_EQ(nachher, vorher);
}

// The field's decimals are asked for by every test that uses them, eight times in one run.
TEST_F(TastenAnzeigen, FragtDieNachkommastellenBeiJedemTestNeu) {
    Erzeuge();
    auto lauscher = Lauschfeld::Mit(Variant(12.5), Variant(int16_t{2}), Variant(int32_t{-999}),
                                    Variant(int32_t{999}));
    maske->SetVariable(lauscher);
    maske->SetStartNachVorgang(true);
    for (const char* text : {"12,5", "", "123"}) {
        SCOPED_TRACE(text);
        Stelle(text, false);
        lauscher->gelesen.clear();
        Pruefzugang::TastenAnzeigen(*maske);
        EXPECT_EQ(lauscher->gelesen, std::vector<std::string>(8, "DecPoint"));
    }
}

}  // namespace
}  // namespace kelvo::test
