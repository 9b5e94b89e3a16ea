#include <limits>
#include <optional>

#include "support/Beispiele.h"
#include "support/Ereignisse.h"
#include "support/Prueffeld.h"
#include "support/StoerFeld.h"

namespace kelvo::test {
namespace {

constexpr int32_t kDunkelgruen = 32768;
constexpr int32_t kGrau = 12632256;
constexpr int32_t kGruen = 65280;
constexpr Colour kRot = 255;
constexpr Colour kGelb = 65535;

// OK and ESC on an open keypad, with the field's writes and the events noted as they come.
class Abschluss : public Prueffeld {
  protected:
    void Lausche() {
        schreibvorgaenge.clear();
        ereignisse = Mithoeren(*maske);
        feld->OnWrite([this](const std::string& member, const Variant& wert) {
            schreibvorgaenge.push_back({member, wert});
        });
    }
    bool ValueGeschrieben() const {
        for (const auto& [member, wert] : schreibvorgaenge) {
            if (member == "Value") {
                return true;
            }
        }
        return false;
    }
    long BerichteUnter(const std::string& name) {
        long n = 0;
        for (const auto& b : Host().berichte) {
            n += b.text.ends_with("###" + name) ? 1 : 0;
        }
        return n;
    }
    void ErwarteWarnung(const std::string& text, Colour farbe) {
        EXPECT_EQ(Etikett("Warnung").StoredCaption(), text);
        EXPECT_TRUE(Etikett("Warnung").StoredVisible());
        EXPECT_EQ(Etikett("Warnung").StoredForeColor(), farbe);
        EXPECT_EQ(Etikett("Ausgabe").StoredForeColor(), farbe);
    }
    void ErwarteGeschlossen() {
        EXPECT_EQ(maske->Variable(), nullptr);
        EXPECT_EQ(Z().Angezeigt, kFalse);
        EXPECT_TRUE(maske->Start());
    }

    std::shared_ptr<std::vector<std::string>> ereignisse;
    std::vector<std::pair<std::string, Variant>> schreibvorgaenge;
};

const std::vector<std::string> kNurFertig = {"Fertig:frei"};
const std::vector<std::string> kBeide = {"Aenderung:gebunden", "Fertig:frei"};

struct Commit {
    const char* name;
    int32_t vorher;
    int32_t min;
    int32_t max;
    const char* tippen;
    int32_t geschrieben;
    bool geaendert;
};

TEST_F(Abschluss, OkImRahmenSchreibtFaerbtUndMeldetInDieserReihenfolge) {
    const std::vector<Commit> faelle = {
        {"unveraendert", 1234, 0, 999, "", 1234, false},
        {"geaendert", 1234, 0, 999, "5", 500, true},
        {"auf der Obergrenze", 1234, 0, 999, "999", 99900, true},
        {"auf der Untergrenze", 1234, 5, 999, "5", 500, true},
        {"unveraendert auf der Obergrenze", 1200, 0, 12, "", 1200, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        maske.reset();
        Oeffne(Variant(f.vorher), Variant(int16_t{2}), Variant(f.min), Variant(f.max));
        Tippe(f.tippen);
        Lausche();

        Druecke("ok");
        EXPECT_EQ(feld->Get("Value"), Variant(f.geschrieben));
        EXPECT_TRUE(ValueGeschrieben());
        EXPECT_EQ(feld->Get("BackColor"), Variant(kGrau));
        EXPECT_EQ(feld->Get("ForeColor"), f.geaendert ? Variant(kDunkelgruen) : Variant());
        EXPECT_EQ(*ereignisse, f.geaendert ? kBeide : kNurFertig);
        ErwarteGeschlossen();
        EXPECT_FALSE(fenster->TimerChild()->StoredEnabled());
        EXPECT_TRUE(Host().berichte.empty());
    }
}

TEST_F(Abschluss, JenseitsDerGrenzeWarntErstKlemmtDannUndSchreibtBeimDrittenDruck) {
    const auto& faelle = beispiele::kJenseits;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        maske.reset();
        Oeffne(Variant(int32_t{60}), Variant(int16_t{0}), Variant(f.min), Variant(f.max));
        Tippe(f.tippen);
        Lausche();
        const double getippt = Z().Wert;

        Druecke("ok");
        ErwarteWarnung(f.warnung, kRot);
        EXPECT_EQ(Z().Wert, getippt);
        EXPECT_EQ(Z().OkZaehler, 1);

        Druecke("ok");
        ErwarteWarnung(f.grenzwarnung, kGelb);
        EXPECT_EQ(Z().Wert, f.grenze);
        EXPECT_EQ(Anzeige(), std::to_string(f.grenze));
        EXPECT_EQ(Etikett("Ausgabe").StoredCaption(), std::to_string(f.grenze));
        EXPECT_EQ(Z().OkZaehler, 2);
        EXPECT_TRUE(schreibvorgaenge.empty());
        EXPECT_TRUE(ereignisse->empty());
        EXPECT_EQ(maske->Variable(), feld);

        Druecke("ok");
        EXPECT_EQ(feld->Get("Value"), Variant(f.grenze));
        EXPECT_EQ(*ereignisse, kBeide);
        ErwarteGeschlossen();
    }
}

struct Neubeginn {
    const char* name;
    int druecke;
    const char* taste;  // pressed after the presses of OK, before the next
    double wert;        // the value the next OK finds
};

TEST_F(Abschluss, EineEingabeZwischenDenDrueckenBeginntDieZaehlungNeu) {
    const std::vector<Neubeginn> faelle = {
        {"Ziffer nach dem ersten Druck", 1, "<9", 159},
        {"Ziffer nach dem Klemmen", 2, "<7", 107},
        {"-1 nach dem ersten Druck", 1, "minus1", 150},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        maske.reset();
        Oeffne(Variant(int32_t{60}), Variant(int16_t{0}), Variant(int32_t{0}),
               Variant(int32_t{100}));
        Tippe("150");
        Lausche();
        for (int i = 0; i < f.druecke; ++i) {
            Druecke("ok");
        }
        if (std::string(f.taste) == "minus1") {
            Druecke("minus1");
        } else {
            Tippe(f.taste);
        }
        EXPECT_EQ(Z().OkZaehler, 0);

        Druecke("ok");
        EXPECT_EQ(Z().Wert, f.wert);
        ErwarteWarnung("> max", kRot);
        EXPECT_EQ(Z().OkZaehler, 1);
        EXPECT_TRUE(schreibvorgaenge.empty());
        EXPECT_TRUE(ereignisse->empty());
    }
}

struct Rueckschrieb {
    const char* name;
    Variant vorher;
    int16_t decPoint;
    int32_t min;
    int32_t max;
    const char* tippen;
    std::optional<Variant> decPointBeiOk;  // the host changes DecPoint before OK
    std::optional<Variant> geschrieben;    // none: Value keeps `vorher`
    int32_t fehler;                        // the failure reported under TasteOk_Click, or 0
};

TEST_F(Abschluss, OkSchreibtImTypDesFeldes) {
    const std::vector<Rueckschrieb> faelle = {
        {"I2 4000,0 mit einer Stelle kommt als Wort an",
         Variant(int16_t{0}),
         1,
         0,
         5000,
         "4000",
         {},
         Variant(int16_t{-25536}),
         0},
        {"I2 32767", Variant(int16_t{0}), 0, 0, 99999, "32767", {}, Variant(int16_t{32767}), 0},
        {"I2 32768", Variant(int16_t{0}), 0, 0, 99999, "32768", {}, Variant(int16_t{-32768}), 0},
        {"I2 65535", Variant(int16_t{0}), 0, 0, 99999, "65535", {}, Variant(int16_t{-1}), 0},
        {"I2 65536 passt nicht, kommt nicht als 0 an",
         Variant(int16_t{7}),
         0,
         0,
         99999,
         "65536",
         {},
         {},
         failure::kOverflow},
        {"I2 97308 passt nicht, kommt nicht als 31772 an",
         Variant(int16_t{7}),
         0,
         0,
         99999,
         "97308",
         {},
         {},
         failure::kOverflow},
        {"I2 98304 passt nicht",
         Variant(int16_t{7}),
         1,
         0,
         10000,
         "9830,4",
         {},
         {},
         failure::kOverflow},
        {"I2 unter -32768 passt nicht",
         Variant(int16_t{-7}),
         0,
         -99999,
         0,
         "40000",
         {},
         {},
         failure::kOverflow},
        {"I4 mit zwei Stellen",
         Variant(int32_t{0}),
         2,
         0,
         999,
         "12,34",
         {},
         Variant(int32_t{1234}),
         0},
        {"I4 mit DecPoint beim OK, Haelfte zur geraden Zahl ab", Variant(int32_t{0}), 2, 0, 999,
         "12,25", Variant(int16_t{1}), Variant(int32_t{122}), 0},
        {"I4 mit DecPoint beim OK, Haelfte zur geraden Zahl auf", Variant(int32_t{0}), 2, 0, 999,
         "12,75", Variant(int16_t{1}), Variant(int32_t{128}), 0},
        {"R4 ungeskaliert", Variant(1.5f), 2, 0, 999, "12,34", {}, Variant(12.34f), 0},
        {"R8 ungeskaliert", Variant(1.5), 2, 0, 999, "12,34", {}, Variant(12.34), 0},
        {"Currency ungeskaliert",
         Variant(Currency{15000}),
         2,
         0,
         999,
         "12,34",
         {},
         Variant(Currency{123400}),
         0},
        {"Decimal ungeskaliert",
         Variant(Decimal{0, 15, false, 1}),
         2,
         0,
         999,
         "12,34",
         {},
         Variant(Decimal{0, 1234, false, 2}),
         0},
        {"Byte ungeskaliert", Variant(uint8_t{1}), 2, 0, 255, "12", {}, Variant(uint8_t{12}), 0},
        {"Byte 256 passt nicht", Variant(uint8_t{1}), 0, 0, 999, "256", {}, {}, failure::kOverflow},
        {"Text", Variant("1,5"), 2, 0, 999, "7", {}, {}, 0},
        {"Boolean", Variant::Boolean(false), 0, 0, 999, "7", {}, {}, 0},
        {"Empty", Variant(), 0, 0, 999, "7", {}, {}, 0},
        {"Date", Variant(Date{1.5}), 0, 0, 999, "7", {}, {}, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        maske.reset();
        Neu();
        Oeffne(f.vorher, Variant(f.decPoint), Variant(f.min), Variant(f.max));
        Tippe(f.tippen);
        if (f.decPointBeiOk) {
            feld->Put("DecPoint", *f.decPointBeiOk);
        }
        Lausche();

        Druecke("ok");
        const Variant wert = feld->Get("Value");
        const Variant erwartet = f.geschrieben.value_or(f.vorher);
        EXPECT_EQ(wert.Type(), erwartet.Type());
        EXPECT_EQ(wert, erwartet);
        EXPECT_EQ(ValueGeschrieben(), f.geschrieben.has_value());
        EXPECT_EQ(feld->Get("ForeColor"), Variant(kDunkelgruen));
        EXPECT_EQ(feld->Get("BackColor"), Variant(kGrau));
        // The change is announced only once it is in the field: not after an overflow, nor for
        // a type that takes no write.
        EXPECT_EQ(*ereignisse, f.geschrieben ? kBeide : kNurFertig);
        ErwarteGeschlossen();
        ASSERT_EQ(Host().berichte.size(), f.fehler ? 1u : 0u);
        if (f.fehler) {
            EXPECT_EQ(Host().berichte[0].nummer, f.fehler);
            EXPECT_EQ(Host().berichte[0].text, "###U:### ###B:false### ###F:0###TasteOk_Click");
        }
    }
}

// A value that is no number (a step by a DecPoint that is none makes one: the reproducer is
// fuzz/corpus/found_nan_commit.sim) lies within no limits, and OK writes it into no type, the
// float types included. Value keeps what it held and the overflow is reported, as for a value the
// field's type cannot hold.
TEST_F(Abschluss, EinWertDerKeineZahlIstWirdNieGeschrieben) {
    for (const Variant& vorher : {Variant(1.5f), Variant(1.5)}) {
        SCOPED_TRACE(vorher.Type() == VarType::R4 ? "R4" : "R8");
        maske.reset();
        Neu();
        Oeffne(vorher, Variant(int16_t{0}), Variant(-999), Variant(999));
        Z().Wert = std::numeric_limits<double>::quiet_NaN();
        Lausche();

        Druecke("ok");
        EXPECT_EQ(feld->Get("Value"), vorher);
        EXPECT_FALSE(ValueGeschrieben());
        EXPECT_EQ(*ereignisse, kNurFertig);
        EXPECT_EQ(BerichteUnter("TasteOk_Click"), 1);
        EXPECT_EQ(Host().berichte.back().nummer, failure::kOverflow);
    }
}

TEST_F(Abschluss, DasBeispielDerTastenfolgeSchreibt12700InEinZweiunddreissigBitFeld) {
    Oeffne(Variant(int32_t{0}), Variant(int16_t{2}), Variant(int32_t{0}), Variant(int32_t{999}));
    Lausche();
    Tippe("127");
    Druecke("ok");
    EXPECT_EQ(feld->Get("Value"), Variant(int32_t{12700}));
    EXPECT_EQ(*ereignisse, kBeide);
}

struct Verweigerung {
    const char* name;
    const char* member;
    bool lesen;
    bool valueGeschrieben;
    const char* unveraendert;  // the member that keeps its value
};

TEST_F(Abschluss, EinVerweigerterSchrittWirdGemeldetUndDerAbschlussGehtWeiter) {
    const std::vector<Verweigerung> faelle = {
        {"Value schreiben", "Value", false, false, "Value"},
        {"ForeColor schreiben", "ForeColor", false, true, "ForeColor"},
        {"BackColor schreiben", "BackColor", false, true, "BackColor"},
        {"Value lesen", "Value", true, false, "Value"},
        {"DecPoint lesen", "DecPoint", true, false, "Value"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        maske.reset();
        Neu();
        auto stoer = std::make_shared<StoerFeld>("Feld");
        Oeffne(stoer, Variant(int32_t{1234}), Variant(int16_t{2}), Variant(int32_t{0}),
               Variant(int32_t{999}));
        Tippe("5");
        Lausche();
        const Variant vorher = feld->Get(f.unveraendert);
        (f.lesen ? stoer->lesenScheitert : stoer->schreibenScheitert).insert(f.member);

        Druecke("ok");
        stoer->lesenScheitert.clear();
        EXPECT_EQ(feld->Get(f.unveraendert), vorher);
        EXPECT_EQ(ValueGeschrieben(), f.valueGeschrieben);
        EXPECT_EQ(*ereignisse, f.valueGeschrieben ? kBeide : kNurFertig);
        ErwarteGeschlossen();
        EXPECT_EQ(BerichteUnter("TasteOk_Click"), 1);
        for (const auto& b : Host().berichte) {
            if (b.text.ends_with("TasteOk_Click")) {
                EXPECT_EQ(b.nummer, StoerFeld::kNummer);
                EXPECT_EQ(b.quelle, StoerFeld::kQuelle);
            }
        }
    }
}

TEST_F(Abschluss, EineUnlesbareTextfarbeLaesstOkSofortSchreiben) {
    Oeffne(Variant(int32_t{60}), Variant(int16_t{0}), Variant(int32_t{0}), Variant(int32_t{100}));
    Tippe("150");
    Lausche();
    Etikett("Ausgabe").Injected().Fail("ForeColor", headless::Access::Get,
                                       Failure(failure::kInvalidCall));
    Druecke("ok");
    EXPECT_EQ(feld->Get("Value"), Variant(int32_t{150}));
    EXPECT_EQ(*ereignisse, kBeide);
    EXPECT_EQ(BerichteUnter("TasteOk_Click"), 1);
}

struct Farbziel {
    const char* typ;
    const char* taste;
    const char* grau;    // green while open, grey afterwards
    const char* bleibt;  // never written
};

TEST_F(Abschluss, OkUndEscFaerbenDenHintergrundDenDasFeldZeigt) {
    const std::vector<Farbziel> faelle = {
        {"Feld", "ok", "BackColor", "BackColorDisabled"},
        {"Feld", "esc", "BackColor", "BackColorDisabled"},
        {"KTRVAROUT", "ok", "BackColorDisabled", "BackColor"},
        {"ktrvarin", "esc", "BackColorDisabled", "BackColor"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.typ) + " " + f.taste);
        maske.reset();
        Oeffne(Variant(int32_t{1234}), Variant(int16_t{2}), Variant(int32_t{0}),
               Variant(int32_t{999}), f.typ);
        EXPECT_EQ(feld->Get(f.grau), Variant(kGruen));
        Druecke(f.taste);
        EXPECT_EQ(feld->Get(f.grau), Variant(kGrau));
        EXPECT_EQ(feld->Get(f.bleibt), Variant());
    }
}

TEST_F(Abschluss, EscBeendetOhneZuSchreiben) {
    Oeffne(Variant(int32_t{1234}), Variant(int16_t{2}), Variant(int32_t{0}), Variant(int32_t{999}));
    Tippe("5");
    Knopf("Plus1").Down();
    plattform.Clock().Advance(1);
    Lausche();
    const Zustand vorher = Z();

    Druecke("esc");
    EXPECT_EQ(feld->Get("Value"), Variant(int32_t{1234}));
    EXPECT_EQ(feld->Get("ForeColor"), Variant());
    EXPECT_EQ(feld->Get("BackColor"), Variant(kGrau));
    EXPECT_EQ(schreibvorgaenge.size(), 1u);
    EXPECT_EQ(*ereignisse, kNurFertig);
    ErwarteGeschlossen();
    EXPECT_FALSE(fenster->TimerChild()->StoredEnabled());
    // The held key's flag waits for its release; the value and the display stay as they were.
    EXPECT_EQ(Z().ZaehlenPlus, kTrue);
    EXPECT_EQ(Z().Wert, vorher.Wert);
    EXPECT_EQ(Anzeige(), vorher.Anzeigetext);
    EXPECT_EQ(Z().OkZaehler, vorher.OkZaehler);
    EXPECT_TRUE(Host().berichte.empty());
}

struct Fokus {
    const char* name;
    bool gesperrt;
    std::function<void()> vorher;
    bool kehrtZurueck;
};

TEST_F(Abschluss, OkHoltDenFokusZurueckSolangeDieEingabeOffenIst) {
    auto nichts = [] {};
    const std::vector<Fokus> faelle = {
        {"offen", false, nichts, true},
        {"gesperrt", true, nichts, false},
        {"nach OK", false, [this] { Druecke("ok"); }, false},
        {"nach ESC", false, [this] { Druecke("esc"); }, false},
        {"verborgen", false, [this] { fenster->Hide(); }, false},
        {"Start aus", false,
         [this] {
             maske->SetStartNachVorgang(false);
             Z().Angezeigt = kTrue;
         },
         false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        maske.reset();
        Neu();
        Host().parameter["parameter<.fph_vor>"] = Variant::Boolean(true);
        Host().parameter["Ch1.T_zyk_linie<.mw_keineeing>"] = Variant::Boolean(f.gesperrt);
        Oeffne(Variant(int32_t{1234}), Variant(int16_t{2}), Variant(int32_t{0}),
               Variant(int32_t{999}));
        f.vorher();
        for (headless::HeadlessButton* ziel :
             {&Knopf("Taste1"), (headless::HeadlessButton*)nullptr}) {
            SCOPED_TRACE(ziel ? ziel->Name() : "niemand");
            fenster->MoveFocus(&Knopf("TasteOk"));
            fenster->MoveFocus(ziel);
            EXPECT_EQ(fenster->Focus(), f.kehrtZurueck ? &Knopf("TasteOk") : ziel);
        }
        EXPECT_TRUE(Host().berichte.empty());
    }
}

}  // namespace
}  // namespace kelvo::test
