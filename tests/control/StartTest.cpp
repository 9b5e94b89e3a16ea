#include <string>
#include <vector>

#include "common/Farben.h"
#include "platform/Conversions.h"
#include "support/Berichte.h"
#include "support/Lauschfeld.h"
#include "support/Prueffeld.h"
#include "support/Tasten.h"

namespace kelvo::test {
namespace {

const char* const kVor = "parameter<.fph_vor>";
const char* const kKeineEingabe = "Ch1.T_zyk_linie<.mw_keineeing>";

class Aktivierung : public Prueffeld {
  protected:
    // Binds the field and sets Start; the control is not shown.
    std::shared_ptr<Lauschfeld> Binde(std::shared_ptr<Lauschfeld> f) {
        if (!maske) {
            Erzeuge();
        }
        maske->SetVariable(f);
        maske->SetStartNachVorgang(true);
        return f;
    }

    std::vector<bool> Tastenzustaende() {
        std::vector<bool> zustaende;
        for (const std::string& name : AlleTasten()) {
            zustaende.push_back(Knopf(name).StoredEnabled());
        }
        return zustaende;
    }

    void Sperre(Variant vor, Variant keineEingabe) {
        Host().parameter[kVor] = vor;
        Host().parameter[kKeineEingabe] = keineEingabe;
    }
};

TEST_F(Aktivierung, LiestWertUndNachkommastellenDesFeldes) {
    struct Fall {
        std::string name;
        Variant value;
        Variant decPoint;
        double wert;
        std::string format;
        std::string anzeige;
    };
    const std::vector<Fall> faelle = {
        {"32-bit integer, scaled", Variant(int32_t{12345}), Variant(int16_t{2}), 123.45, "0.00",
         "123,45"},
        {"16-bit integer, scaled", Variant(int16_t{-705}), Variant(int16_t{1}), -70.5, "0.0",
         "-70,5"},
        {"16-bit integer, a negative DecPoint multiplies", Variant(int16_t{5}),
         Variant(int16_t{-1}), 50, "0", "50"},
        {"double, unscaled", Variant(123.45), Variant(int16_t{2}), 123.45, "0.00", "123,45"},
        {"single, unscaled", Variant(2.5f), Variant(int16_t{1}), 2.5, "0.0", "2,5"},
        {"text in the locale's notation", Variant("12,5"), Variant(int16_t{1}), 12.5, "0.0",
         "12,5"},
        {"no decimals", Variant(int32_t{1234}), Variant(int16_t{0}), 1234, "0", "1234"},
        {"DecPoint rounded half to even", Variant(1.0), Variant(2.5), 1, "0.00", "1,00"},
        {"DecPoint beyond 16 bits keeps the point alone", Variant(1.0), Variant(int32_t{40000}), 1,
         "0.", "1,"},
        {"at most 28 decimals", Variant(1.0), Variant(int16_t{40}), 1, "0." + std::string(28, '0'),
         "1," + std::string(28, '0')},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Oeffne(f.value, f.decPoint, Variant(int32_t{-99999}), Variant(int32_t{99999}));
        EXPECT_DOUBLE_EQ(Z().Wert, f.wert);
        EXPECT_DOUBLE_EQ(Z().AlterWert, f.wert);
        EXPECT_EQ(Z().Zahlenformat, f.format);
        EXPECT_EQ(Anzeige(), f.anzeige);
        EXPECT_EQ(Etikett("Ausgabe").StoredCaption(), f.anzeige);
        EXPECT_EQ(Etikett("Ausgabe").StoredBackColor(), farbe::kCyan);
    }
}

// The type test reads Value twice; the scaled value reads Value before DecPoint.
TEST_F(Aktivierung, LiestDieFeldmitgliederInDerReihenfolgeDerSchritte) {
    struct Fall {
        std::string name;
        Variant value;
        std::vector<std::string> gelesen;
    };
    const std::vector<Fall> faelle = {
        {"16-bit integer",
         Variant(int16_t{12}),
         {"Value", "Value", "Value", "DecPoint", "LimitMin", "LimitMax", "DecPoint", "DecPoint",
          "DecPoint"}},
        {"32-bit integer",
         Variant(int32_t{12}),
         {"Value", "Value", "Value", "DecPoint", "LimitMin", "LimitMax", "DecPoint", "DecPoint",
          "DecPoint"}},
        {"double",
         Variant(12.0),
         {"Value", "Value", "Value", "LimitMin", "LimitMax", "DecPoint", "DecPoint", "DecPoint"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto lauscher = Binde(Lauschfeld::Mit(f.value, Variant(int16_t{2}), Variant(int32_t{0}),
                                              Variant(int32_t{999})));
        // Then key availability's own reads, all of DecPoint.
        auto soll = f.gelesen;
        soll.insert(soll.end(), 8, "DecPoint");
        EXPECT_EQ(lauscher->gelesen, soll);
    }
}

// The separator key is enabled for a field with decimals; key availability then disables it
// again while the untouched text already holds a separator.
TEST_F(Aktivierung, KommaTasteFolgtDenNachkommastellen) {
    struct Fall {
        Variant decPoint;
        bool beimFormat;
        bool danach;
    };
    for (const Fall& f : std::vector<Fall>{
             {Variant(int16_t{2}), true, false},
             {Variant(int16_t{0}), false, false},
             {Variant(int16_t{-1}), false, true},
         }) {
        SCOPED_TRACE(ToText(f.decPoint, "."));
        Erzeuge();
        auto f2 = Lauschfeld::Mit(Variant(int32_t{12345}), f.decPoint, Variant(int32_t{0}),
                                  Variant(int32_t{999}));
        // The state at the read of the pattern's test, right after the separator key was set.
        std::vector<bool> beiDecPoint;
        f2->beimLesen = [&](const std::string& member) {
            if (member == "DecPoint") {
                beiDecPoint.push_back(Knopf("TastePunkt").StoredEnabled());
            }
        };
        Knopf("TastePunkt").SetEnabled(!f.beimFormat);
        Binde(f2);
        ASSERT_GE(beiDecPoint.size(), 3u);
        EXPECT_EQ(beiDecPoint[2], f.beimFormat);
        EXPECT_EQ(Knopf("TastePunkt").StoredEnabled(), f.danach);
    }
}

TEST_F(Aktivierung, GrenzenNachDerRegelDerFuehrendenZahl) {
    struct Fall {
        std::string komma;
        Variant grenze;
        double wert;
    };
    for (const Fall& f : std::vector<Fall>{
             {",", Variant("99.5"), 99.5},
             {".", Variant("99.5"), 99.5},
             {",", Variant(99.5), 99},
             {".", Variant(99.5), 99.5},
             {",", Variant(int32_t{-250}), -250},
             {",", Variant(" 1 2.5e1x"), 125},
             {",", Variant("&H1F"), 31},
             {",", Variant("abc"), 0},
         }) {
        SCOPED_TRACE(f.komma + " " + ToText(f.grenze, f.komma));
        plattform.SetDecimalSeparator(f.komma);
        Oeffne(Variant(1.0), Variant(int16_t{0}), f.grenze, f.grenze);
        EXPECT_DOUBLE_EQ(Z().WertMin, f.wert);
        EXPECT_DOUBLE_EQ(Z().WertMax, f.wert);
    }
}

TEST_F(Aktivierung, MaxStellenAusDerGroesserenGrenze) {
    struct Fall {
        std::string komma;
        double min, max;
        uint8_t stellen;
    };
    for (const Fall& f : std::vector<Fall>{
             {",", -250, 100, 3},
             {",", 0, 99.5, 3},
             {".", 0, 99.5, 3},
             {",", 0, 0, 1},
             {",", -1000, 50, 4},
             {",", -0.5, 0.25, 2},
         }) {
        SCOPED_TRACE(f.komma + " " + std::to_string(f.min) + ".." + std::to_string(f.max));
        plattform.SetDecimalSeparator(f.komma);
        Oeffne(Variant(0.0), Variant(int16_t{2}), Variant(NumberText(f.min, ".")),
               Variant(NumberText(f.max, ".")));
        EXPECT_EQ(Z().MaxStellen, f.stellen);
    }
}

// The lock needs the Boolean True (-1) in the first parameter; the second is any Boolean.
TEST_F(Aktivierung, GesperrtAusDenZweiParametern) {
    struct Fall {
        std::string name;
        Variant vor;
        Variant keineEingabe;
        int16_t gesperrt;
    };
    for (const Fall& f : std::vector<Fall>{
             {"first is 1", Variant(int16_t{1}), Variant::Boolean(true), kFalse},
             {"first is missing", Variant(), Variant::Boolean(true), kFalse},
             {"first is True, second True", Variant::Boolean(true), Variant::Boolean(true), kTrue},
             {"first is -1, second True", Variant(int16_t{-1}), Variant::Boolean(true), kTrue},
             {"first is True, second 2", Variant::Boolean(true), Variant(int32_t{2}), kTrue},
             {"first is True, second False", Variant::Boolean(true), Variant::Boolean(false),
              kFalse},
             {"first is True, second missing", Variant::Boolean(true), Variant(), kFalse},
         }) {
        SCOPED_TRACE(f.name);
        Sperre(f.vor, f.keineEingabe);
        Oeffne(Variant(1.0), Variant(int16_t{2}), Variant(int32_t{0}), Variant(int32_t{999}));
        EXPECT_EQ(Z().Gesperrt, f.gesperrt);
        EXPECT_EQ(fenster->PictureBoxNamed("Eingabe")->StoredVisible(), f.gesperrt == kTrue);
    }
    EXPECT_TRUE(Host().berichte.empty());
}

TEST_F(Aktivierung, UnlesbareParameter) {
    // The first unreadable: its test counts as passed and the second decides.
    Host().parameterFehler.insert(kVor);
    Host().parameter[kKeineEingabe] = Variant::Boolean(true);
    Oeffne(Variant(1.0), Variant(int16_t{2}), Variant(int32_t{0}), Variant(int32_t{999}));
    EXPECT_EQ(Z().Gesperrt, kTrue);
    EXPECT_EQ(Vorgaenge(Host().berichte), std::vector<std::string>{"Start"});

    // The second unreadable: the lock keeps what it was.
    Host().parameterFehler = {kKeineEingabe};
    Host().parameter[kVor] = Variant::Boolean(true);
    maske->SetStartNachVorgang(true);
    EXPECT_EQ(Z().Gesperrt, kTrue);
    EXPECT_EQ(Host().berichte.size(), 2u);
}

TEST_F(Aktivierung, GesperrtBleibtNurEscUndDerWertWirdGezeigt) {
    Sperre(Variant::Boolean(true), Variant::Boolean(true));
    Oeffne(Variant(12.5), Variant(int16_t{2}), Variant(int32_t{-999}), Variant(int32_t{999}));
    for (const std::string& name : AlleTasten()) {
        EXPECT_EQ(Knopf(name).StoredEnabled(), name == "ESC") << name;
    }
    EXPECT_TRUE(fenster->PictureBoxNamed("Eingabe")->StoredVisible());
    EXPECT_TRUE(fenster->TimerChild()->StoredEnabled());
    EXPECT_EQ(fenster->TimerChild()->StoredInterval(), 1000);
    EXPECT_EQ(Etikett("Ausgabe").StoredCaption(), "12,50");
    EXPECT_EQ(Z().Angezeigt, kTrue);
}

TEST_F(Aktivierung, OffenerZustandDerTastenUndFarben) {
    Erzeuge();
    fenster->TimerChild()->SetEnabled(true);
    Etikett("Warnung").SetVisible(true);
    Etikett("Ausgabe").SetForeColor(farbe::kRot);
    Z().OkZaehler = 2;
    Z().ZaehlenPlus = kTrue;
    Z().ZaehlenMinus = kTrue;
    Binde(Lauschfeld::Mit(Variant(12.5), Variant(int16_t{2}), Variant(int32_t{0}),
                          Variant(int32_t{999})));
    EXPECT_FALSE(fenster->PictureBoxNamed("Eingabe")->StoredVisible());
    EXPECT_FALSE(fenster->TimerChild()->StoredEnabled());
    EXPECT_EQ(fenster->TimerChild()->StoredInterval(), 1);
    EXPECT_TRUE(Knopf("Plus1").StoredEnabled());
    EXPECT_TRUE(Knopf("Minus1").StoredEnabled());
    EXPECT_FALSE(Knopf("TastePlMi").StoredEnabled());
    EXPECT_FALSE(Etikett("Warnung").StoredVisible());
    EXPECT_EQ(Etikett("Ausgabe").StoredForeColor(), farbe::kSchwarz);
    EXPECT_EQ(Knopf("TastePunkt").StoredCaption(), ",");
    EXPECT_EQ(Z().OkZaehler, 0);
    EXPECT_EQ(Z().ZaehlenPlus, kFalse);
    EXPECT_EQ(Z().ZaehlenMinus, kFalse);
    EXPECT_EQ(Z().Schrittfaktor, 1.0);
    EXPECT_EQ(Z().Start, kTrue);

    plattform.SetDecimalSeparator(".");
    maske->SetStartNachVorgang(true);
    EXPECT_EQ(Knopf("TastePunkt").StoredCaption(), ".");
    EXPECT_EQ(Anzeige(), "12.50");
    EXPECT_TRUE(Host().berichte.empty());
}

TEST_F(Aktivierung, FeldWirdGruenUeberSeineFarbe) {
    struct Fall {
        std::string typ;
        const char* gesetzt;
        const char* frei;
    };
    for (const Fall& f : std::vector<Fall>{
             {"Feld", "BackColor", "BackColorDisabled"},
             {"KTRVAROUT", "BackColorDisabled", "BackColor"},
             {"KTRVARIN", "BackColorDisabled", "BackColor"},
         }) {
        SCOPED_TRACE(f.typ);
        maske.reset();
        Oeffne(Variant(1.0), Variant(int16_t{0}), Variant(int32_t{0}), Variant(int32_t{9}), f.typ);
        EXPECT_EQ(feld->Get(f.gesetzt), Variant(int32_t{65280}));
        EXPECT_TRUE(feld->Get(f.frei).IsEmpty());
    }
}

// Only showing the control enables OK; after a locked entry it stays disabled until then.
TEST_F(Aktivierung, AktivierungGibtOkNieFrei) {
    Sperre(Variant::Boolean(true), Variant::Boolean(true));
    Oeffne(Variant(1.0), Variant(int16_t{0}), Variant(int32_t{0}), Variant(int32_t{9}));
    ASSERT_FALSE(Knopf("TasteOk").StoredEnabled());
    Sperre(Variant::Boolean(false), Variant::Boolean(false));
    maske->SetStartNachVorgang(true);
    EXPECT_EQ(Z().Gesperrt, kFalse);
    EXPECT_FALSE(Knopf("TasteOk").StoredEnabled());
    fenster->Hide();
    fenster->Show();
    EXPECT_TRUE(Knopf("TasteOk").StoredEnabled());
}

TEST_F(Aktivierung, StartFalschLaesstDasFeldLosUndDieTastenStehen) {
    Oeffne(Variant(12.5), Variant(int16_t{2}), Variant(int32_t{-999}), Variant(int32_t{999}));
    Tippe("12");
    const auto tasten = Tastenzustaende();
    const bool timer = fenster->TimerChild()->StoredEnabled();
    const uint64_t schreibvorgaenge = fenster->ChildWrites();
    maske->SetStartNachVorgang(false);
    EXPECT_FALSE(maske->Start());
    EXPECT_EQ(Z().Angezeigt, kFalse);
    EXPECT_EQ(maske->Variable(), nullptr);
    EXPECT_EQ(Tastenzustaende(), tasten);
    EXPECT_EQ(fenster->TimerChild()->StoredEnabled(), timer);
    EXPECT_EQ(fenster->ChildWrites(), schreibvorgaenge);
    EXPECT_EQ(Anzeige(), "12");
    EXPECT_TRUE(Host().berichte.empty());
}

TEST_F(Aktivierung, StartFalschEntscheidetDieSperreNeu) {
    Oeffne(Variant(12.5), Variant(int16_t{2}), Variant(int32_t{-999}), Variant(int32_t{999}));
    Sperre(Variant::Boolean(true), Variant::Boolean(true));
    maske->SetStartNachVorgang(false);
    EXPECT_EQ(Z().Gesperrt, kTrue);
    EXPECT_TRUE(fenster->PictureBoxNamed("Eingabe")->StoredVisible());
    for (const std::string& name : AlleTasten()) {
        EXPECT_EQ(Knopf(name).StoredEnabled(), name == "ESC") << name;
    }
}

// A failing read on the field leaves its target as it was; each is reported under "Start".
TEST_F(Aktivierung, UnlesbaresFeldLaesstDieWerteStehen) {
    struct Fall {
        std::string mitglied;
        double wert, min, max;
    };
    for (const Fall& f : std::vector<Fall>{
             // An unread value leaves no old one: not the last entry's 7, but nothing.
             {"Value", 0, -5, 9},
             {"LimitMin", 1, 0, 9},
             {"LimitMax", 1, -5, 0},
         }) {
        SCOPED_TRACE(f.mitglied);
        Erzeuge();
        Host().berichte.clear();
        Z().Wert = 7;
        Z().WertMin = 0;
        Z().WertMax = 0;
        auto lauscher = Lauschfeld::Mit(Variant(1.0), Variant(int16_t{0}), Variant(int32_t{-5}),
                                        Variant(int32_t{9}));
        lauscher->scheitert = {f.mitglied};
        Binde(lauscher);
        EXPECT_EQ(Z().WertMin, f.min);
        EXPECT_EQ(Z().WertMax, f.max);
        ASSERT_FALSE(Host().berichte.empty());
        for (const std::string& name : Vorgaenge(Host().berichte)) {
            EXPECT_EQ(name, "Start");
        }
        if (f.mitglied == "Value") {
            EXPECT_EQ(Z().Wert, f.wert);
            EXPECT_EQ(Anzeige(), "");
            EXPECT_EQ(Host().berichte.size(), 2u);
        }
    }
}

TEST_F(Aktivierung, UnlesbareNachkommastellen) {
    Erzeuge();
    auto lauscher = Lauschfeld::Mit(Variant(int32_t{1234}), Variant(int16_t{2}),
                                    Variant(int32_t{0}), Variant(int32_t{999}));
    lauscher->scheitert = {"DecPoint"};
    std::vector<bool> punkt;
    lauscher->beimLesen = [&](const std::string& member) {
        if (member == "DecPoint") {
            punkt.push_back(Knopf("TastePunkt").StoredEnabled());
        }
    };
    Knopf("TastePunkt").SetEnabled(false);
    Z().Wert = 7;
    Binde(lauscher);
    // The scaling fails, so the integer's value in display units is unknown and the entry has
    // no old value; the failing test of the separator key enables it.
    EXPECT_EQ(Z().Zahlenformat, "0.");
    ASSERT_GE(punkt.size(), 3u);
    EXPECT_TRUE(punkt[2]);
    EXPECT_EQ(Anzeige(), "");
    EXPECT_EQ(Z().Wert, 0);
}

}  // namespace
}  // namespace kelvo::test
