#include "support/Prueffeld.h"
#include "support/StoerFeld.h"

namespace kelvo::test {
namespace {

constexpr Colour kGelb = 65535;

// The step keys on the virtual clock.
class Zaehlen : public Prueffeld {
  protected:
    headless::HeadlessTimer& Uhr() { return *fenster->TimerChild(); }
    // Lets the clock run to the timer's next tick and returns the time of that tick.
    int64_t NaechsterTick() {
        const int64_t faellig = Uhr().Due();
        EXPECT_GE(faellig, 0) << "the timer does not tick";
        plattform.Clock().Advance(faellig - plattform.Clock().Now());
        return plattform.Clock().Now();
    }
    void Halte(const std::string& taste) { Knopf(taste).Down(); }
    void Lasse(const std::string& taste) { Knopf(taste).Up(); }
};

struct Einzelschritt {
    const char* name;
    int32_t vorher;
    int16_t decPoint;
    const char* taste;
    int64_t loslassenNach;  // ms after the press
    double wert;
    const char* anzeige;
};

TEST_F(Zaehlen, EinKurzerDruckBewegtUmEineEinheitOderGarNicht) {
    const std::vector<Einzelschritt> faelle = {
        {"+1 zwei Stellen", 1234, 2, "Plus1", 1, 12.35, "12,35"},
        {"-1 zwei Stellen", 1234, 2, "Minus1", 1, 12.33, "12,33"},
        {"+1 ohne Stellen", 12, 0, "Plus1", 900, 13, "13"},
        {"-1 ohne Stellen", 12, 0, "Minus1", 1000, 11, "11"},
        {"+1 vor dem ersten Tick losgelassen", 1234, 2, "Plus1", 0, 12.34, "12,34"},
        {"-1 vor dem ersten Tick losgelassen", 12, 0, "Minus1", 0, 12, "12"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        maske.reset();
        Oeffne(Variant(f.vorher), Variant(f.decPoint), Variant(int32_t{0}), Variant(int32_t{999}));
        Z().OkZaehler = 1;
        Halte(f.taste);
        EXPECT_EQ(Z().OkZaehler, 0);
        EXPECT_EQ(Z().Schrittfaktor, 1);
        EXPECT_EQ(Uhr().StoredInterval(), 1);
        EXPECT_TRUE(Uhr().StoredEnabled());
        plattform.Clock().Advance(f.loslassenNach);
        Lasse(f.taste);
        EXPECT_FALSE(Uhr().StoredEnabled());
        EXPECT_EQ(Z().ZaehlenPlus, kFalse);
        EXPECT_EQ(Z().ZaehlenMinus, kFalse);
        plattform.Clock().Advance(5000);
        EXPECT_EQ(Z().Wert, f.wert);
        EXPECT_EQ(Anzeige(), f.anzeige);
        EXPECT_EQ(Etikett("Ausgabe").StoredCaption(), f.anzeige);
        EXPECT_TRUE(Host().berichte.empty());
    }
}

struct Tick {
    int nummer;
    int64_t zeit;
    int32_t intervall;  // set after the tick
    double faktor;      // after the tick
};

TEST_F(Zaehlen, GehaltenWirdDerSchrittImmerSchnellerWieImPlan) {
    Oeffne(Variant(int32_t{10000}), Variant(int16_t{2}), Variant(int32_t{0}),
           Variant(int32_t{9999}));
    const std::vector<Tick> plan = {
        {1, 1, 1001, 1},
        {2, 1002, 500, 1},
        {3, 1502, 250, 1},
        {4, 1752, 125, 1},
        {5, 1877, 62, 1},
        {6, 1939, 31, 1},
        {7, 1970, 16, 1},
        {8, 1986, 8, 1},
        {9, 1994, 4, 1},
        {10, 1998, 2, 1},
        {11, 2000, 2, 1.02},
        {12, 2002, 2, 1.02 * 1.02},
        {13, 2004, 2, 1.02 * 1.02 * 1.02},
    };
    Halte("Plus1");
    for (const auto& t : plan) {
        SCOPED_TRACE(t.nummer);
        const double vorher = Z().Wert;
        EXPECT_EQ(NaechsterTick(), t.zeit);
        EXPECT_NEAR(Z().Wert - vorher, 0.01, 1e-9);
        EXPECT_EQ(Uhr().StoredInterval(), t.intervall);
        EXPECT_DOUBLE_EQ(Z().Schrittfaktor, t.faktor);
    }
    EXPECT_TRUE(Host().berichte.empty());
}

TEST_F(Zaehlen, AbTick32ZweiUndAbTick58DreiEinheitenJeTick) {
    Oeffne(Variant(int32_t{10000}), Variant(int16_t{2}), Variant(int32_t{0}),
           Variant(int32_t{9999}));
    struct Stand {
        int tick;
        double wert;
        const char* anzeige;
        double schritt;  // the last tick's step
    };
    const std::vector<Stand> staende = {
        {31, 100.31, "100,31", 0.01},
        {32, 100.33, "100,33", 0.02},
        {57, 100.83, "100,83", 0.02},
        {58, 100.86, "100,86", 0.03},
    };
    Halte("Plus1");
    int tick = 0;
    for (const auto& s : staende) {
        SCOPED_TRACE(s.tick);
        double vorher = Z().Wert;
        while (tick < s.tick) {
            vorher = Z().Wert;
            NaechsterTick();
            ++tick;
        }
        EXPECT_EQ(Z().Wert, s.wert);
        EXPECT_EQ(Anzeige(), s.anzeige);
        EXPECT_NEAR(Z().Wert - vorher, s.schritt, 1e-9);
    }
}

TEST_F(Zaehlen, GehaltenBleibtDerWertGenauAufDerGrenzeStehen) {
    struct Richtung {
        const char* taste;
        int32_t vorher;
        double grenze;
        const char* anzeige;
        const char* warnung;
        int16_t Zustand::*flagge;
    };
    const std::vector<Richtung> faelle = {
        {"Plus1", 99500, 999, "999,00", "= max", &Zustand::ZaehlenPlus},
        {"Minus1", 400, -3, "-3,00", "= min", &Zustand::ZaehlenMinus},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.taste);
        maske.reset();
        Oeffne(Variant(f.vorher), Variant(int16_t{2}), Variant(int32_t{-3}), Variant(int32_t{999}));
        Halte(f.taste);
        for (int i = 0; i < 1000 && Uhr().StoredEnabled(); ++i) {
            NaechsterTick();
        }
        EXPECT_FALSE(Uhr().StoredEnabled());
        EXPECT_EQ(Z().Wert, f.grenze);
        EXPECT_EQ(Anzeige(), f.anzeige);
        EXPECT_EQ(Etikett("Warnung").StoredCaption(), f.warnung);
        EXPECT_TRUE(Etikett("Warnung").StoredVisible());
        EXPECT_EQ(Etikett("Warnung").StoredForeColor(), kGelb);
        EXPECT_EQ(Etikett("Ausgabe").StoredForeColor(), kGelb);
        EXPECT_EQ(Z().*f.flagge, kFalse);
        EXPECT_FALSE(Knopf(f.taste).StoredEnabled());
        // The key is still down; its release finds it disabled and the value stays.
        EXPECT_FALSE(Knopf(f.taste).Up());
        plattform.Clock().Advance(5000);
        EXPECT_EQ(Z().Wert, f.grenze);
        EXPECT_TRUE(Host().berichte.empty());
    }
}

TEST_F(Zaehlen, BeideTastenGehaltenHebenSichAufUndJedesLoslassenHaeltAn) {
    for (const char* zuerstLos : {"Plus1", "Minus1"}) {
        SCOPED_TRACE(zuerstLos);
        maske.reset();
        Oeffne(Variant(int32_t{1234}), Variant(int16_t{2}), Variant(int32_t{0}),
               Variant(int32_t{999}));
        Halte("Plus1");
        fenster->KeyDown(40);
        EXPECT_EQ(Z().ZaehlenPlus, kTrue);
        EXPECT_EQ(Z().ZaehlenMinus, kTrue);
        for (int i = 0; i < 15; ++i) {
            NaechsterTick();
            EXPECT_EQ(Z().Wert, 12.34);
        }
        if (std::string(zuerstLos) == "Plus1") {
            Lasse("Plus1");
        } else {
            fenster->KeyUp(40);
        }
        EXPECT_FALSE(Uhr().StoredEnabled());
        plattform.Clock().Advance(5000);
        EXPECT_EQ(Z().Wert, 12.34);
    }
}

TEST_F(Zaehlen, EinTickOhneGehalteneTasteBautDieAnzeigeNeuUndPrueftDenBereich) {
    struct Fall {
        const char* name;
        double wert;
        int32_t intervall;
        double wertDanach;
        const char* anzeige;
        int32_t intervallDanach;
        double faktorDanach;  // from 1.5
        bool warnung;
    };
    const std::vector<Fall> faelle = {
        {"im Bereich, erster Tick", 12.3, 1, 12.3, "12,30", 1001, 1, false},
        {"im Bereich, halbiert", 12.3, 125, 12.3, "12,30", 62, 1.5, false},
        {"ueber der Grenze, geklemmt", 1500, 2, 999, "999,00", 2, 1.53, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        maske.reset();
        Oeffne(Variant(int32_t{1234}), Variant(int16_t{2}), Variant(int32_t{0}),
               Variant(int32_t{999}));
        Z().Wert = f.wert;
        Z().Anzeigetext = "7";
        Z().Schrittfaktor = 1.5;
        Uhr().SetInterval(f.intervall);
        Uhr().Tick();
        EXPECT_EQ(Z().Wert, f.wertDanach);
        EXPECT_EQ(Anzeige(), f.anzeige);
        EXPECT_EQ(Etikett("Ausgabe").StoredCaption(), f.anzeige);
        EXPECT_EQ(Etikett("Ausgabe").StoredBackColor(), 12632256);
        EXPECT_EQ(Uhr().StoredInterval(), f.intervallDanach);
        EXPECT_DOUBLE_EQ(Z().Schrittfaktor, f.faktorDanach);
        EXPECT_EQ(Etikett("Warnung").StoredVisible(), f.warnung);
        if (f.warnung) {
            EXPECT_EQ(Etikett("Warnung").StoredCaption(), "= max");
        }
        EXPECT_TRUE(Host().berichte.empty());
    }
}

TEST_F(Zaehlen, EinTickVorDerErstenAktivierungStehtAufNullUndHaeltAn) {
    Erzeuge();
    EXPECT_TRUE(Uhr().StoredEnabled());
    EXPECT_EQ(NaechsterTick(), 105);
    EXPECT_EQ(Z().Wert, 0);
    EXPECT_EQ(Etikett("Warnung").StoredCaption(), "= min");
    EXPECT_TRUE(Etikett("Warnung").StoredVisible());
    EXPECT_EQ(Etikett("Warnung").StoredForeColor(), kGelb);
    EXPECT_EQ(Etikett("Ausgabe").StoredForeColor(), kGelb);
    EXPECT_FALSE(Uhr().StoredEnabled());
    EXPECT_EQ(Uhr().StoredInterval(), 52);
    long decPoint = 0;
    for (const auto& b : Host().berichte) {
        if (b.text == "###U:### ###B:false### ###F:0###TastenAnzeigen") {
            decPoint += b.nummer == failure::kObjectNotSet ? 1 : 0;
        }
    }
    EXPECT_GT(decPoint, 0);
}

TEST_F(Zaehlen, NachEinemEinsamenMinusBeginntPlusBeiNull) {
    Oeffne(Variant(int32_t{5}), Variant(int16_t{0}), Variant(int32_t{-100}), Variant(int32_t{100}));
    Tippe("<-");
    ASSERT_EQ(Anzeige(), "-");
    Halte("Plus1");
    EXPECT_EQ(Anzeige(), "0");
    EXPECT_EQ(Z().Wert, 0);
    NaechsterTick();
    Lasse("Plus1");
    EXPECT_EQ(Anzeige(), "1");
    EXPECT_EQ(Z().Wert, 1);
}

TEST_F(Zaehlen, GesperrtBlinktDasBildBisStartAusIst) {
    Host().parameter["parameter<.fph_vor>"] = Variant::Boolean(true);
    Host().parameter["Ch1.T_zyk_linie<.mw_keineeing>"] = Variant::Boolean(true);
    Oeffne(Variant(int32_t{1234}), Variant(int16_t{2}), Variant(int32_t{0}), Variant(int32_t{999}));
    auto& bild = *fenster->PictureBoxNamed("Eingabe");
    EXPECT_TRUE(bild.StoredVisible());
    EXPECT_EQ(Uhr().StoredInterval(), 1000);
    Z().ZaehlenPlus = kTrue;
    for (int64_t zeit : {1000, 2000, 3000, 4000}) {
        SCOPED_TRACE(zeit);
        EXPECT_EQ(NaechsterTick(), zeit);
        EXPECT_EQ(bild.StoredVisible(), zeit % 2000 == 0);
        EXPECT_EQ(Z().Wert, 12.34);
        EXPECT_EQ(Uhr().StoredInterval(), 1000);
    }
    maske->SetStartNachVorgang(false);
    for (int64_t zeit : {5000, 6000, 7000}) {
        SCOPED_TRACE(zeit);
        EXPECT_EQ(NaechsterTick(), zeit);
        EXPECT_FALSE(bild.StoredVisible());
    }
    EXPECT_TRUE(Host().berichte.empty());
}

TEST_F(Zaehlen, EinScheiternderSchrittDesTicksWirdGemeldetUndDerTickGehtWeiter) {
    struct Fall {
        const char* name;
        bool gesperrt;
        std::function<void(StoerFeld&)> stoere;
        double wert;
        const char* anzeige;
        int32_t intervall;
        bool bildSichtbar;
    };
    auto fehler = [] { return Failure(failure::kInvalidCall); };
    const std::vector<Fall> faelle = {
        {"DecPoint unlesbar: der Wert bleibt", false,
         [](StoerFeld& f) { f.lesenScheitert.insert("DecPoint"); }, 12.34, "12,34", 1001, false},
        {"Intervall unlesbar: wie der erste Tick", false,
         [&](StoerFeld&) {
             Uhr().SetInterval(125);
             Uhr().Injected().Fail("Interval", headless::Access::Get, fehler());
         },
         12.35, "12,35", 1001, false},
        {"Bild unlesbar: es wird verborgen", true,
         [&](StoerFeld&) {
             fenster->PictureBoxNamed("Eingabe")->Injected().Fail("Visible", headless::Access::Get,
                                                                  fehler());
         },
         12.34, "12,34", 1000, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        maske.reset();
        Neu();
        Host().parameter["parameter<.fph_vor>"] = Variant::Boolean(true);
        Host().parameter["Ch1.T_zyk_linie<.mw_keineeing>"] = Variant::Boolean(f.gesperrt);
        auto stoer = std::make_shared<StoerFeld>("Feld");
        Oeffne(stoer, Variant(int32_t{1234}), Variant(int16_t{2}), Variant(int32_t{0}),
               Variant(int32_t{999}));
        if (!f.gesperrt) {
            Halte("Plus1");
        }
        f.stoere(*stoer);
        Uhr().Tick();
        stoer->lesenScheitert.clear();
        EXPECT_EQ(Z().Wert, f.wert);
        EXPECT_EQ(Anzeige(), f.anzeige);
        EXPECT_EQ(Uhr().StoredInterval(), f.intervall);
        EXPECT_EQ(Z().Schrittfaktor, 1);
        EXPECT_EQ(fenster->PictureBoxNamed("Eingabe")->StoredVisible(), f.bildSichtbar);
        ASSERT_FALSE(Host().berichte.empty());
        EXPECT_EQ(Host().berichte[0].text, "###U:### ###B:false### ###F:0###zaehlintervall_timer");
    }
}

}  // namespace
}  // namespace kelvo::test
