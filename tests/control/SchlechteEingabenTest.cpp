#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/Berichte.h"
#include "support/Invarianten.h"
#include "support/Prueffeld.h"

// Whatever a host hands over, the keypad answers with a reported failure or a sound result: it
// never crashes, lets no exception out, keeps its display text in its forms and commits nothing
// beyond the limits it holds.
namespace kelvo::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using Meldung = std::pair<std::string, int32_t>;  // failing operation, failure number

std::vector<Meldung> Meldungen(const std::vector<Bericht>& berichte) {
    std::vector<Meldung> m;
    const auto namen = Vorgaenge(berichte);
    for (size_t i = 0; i < berichte.size(); ++i) {
        m.emplace_back(namen[i], static_cast<int32_t>(berichte[i].nummer));
    }
    return m;
}

class SchlechteEingaben : public Prueffeld {
  protected:
    // The text is in its forms and what was written lies within the limits.
    void PruefeInvarianten() {
        EXPECT_TRUE(IstAnzeigeform(Anzeige(), ",")) << Anzeige();
        for (const Variant& wert : geschrieben) {
            EXPECT_TRUE(InnerhalbDerGrenzen(wert, ToDouble(feld->Get("DecPoint"), ","), Z()));
        }
    }
    void Lausche() {
        geschrieben.clear();
        feld->OnWrite([this](const std::string& member, const Variant& wert) {
            if (member == "Value") {
                geschrieben.push_back(wert);
            }
        });
    }

    std::vector<Variant> geschrieben;
};

Variant I2(int16_t n) {
    return Variant(n);
}
Variant I4(int32_t n) {
    return Variant(n);
}
Meldung Ueberlauf(const char* vorgang) {
    return {vorgang, failure::kOverflow};
}

struct Feldwerte {
    Variant value;
    Variant decPoint;
    Variant min;
    Variant max;
};
struct NachAktivierung {
    std::string anzeige;
    std::vector<Meldung> meldungen;
};
// What is typed, then OK until the entry ends (three presses at most).
struct NachAbschluss {
    std::string tasten;
    std::optional<Variant> wert;  // the Value committed, if any
    std::vector<Meldung> meldungen;
};
struct Feldfall {
    const char* name;
    Feldwerte feld;
    NachAktivierung aktivierung;
    NachAbschluss abschluss;
};

const std::string k301Stellen = "1" + std::string(300, '0');

TEST_F(SchlechteEingaben, FeldwerteDieKeinFeldHabenSollte) {
    const std::vector<Meldung> ta1 = {Ueberlauf("TastenAnzeigen")};
    const std::vector<Meldung> ta2(2, Ueberlauf("TastenAnzeigen"));
    const std::vector<Meldung> ta4(4, Ueberlauf("TastenAnzeigen"));
    const std::vector<Feldfall> faelle = {
        {"Value NaN opens empty; what is typed commits",
         {Variant(kNaN), I2(2), I4(0), I4(100)},
         {"", {Ueberlauf("UmStr")}},
         {"5", Variant(5.0), {}}},
        {"Value +inf opens empty, and OK commits the empty text's 0",
         {Variant(kInf), I2(2), I4(0), I4(100)},
         {"", {Ueberlauf("UmStr")}},
         {"", Variant(0.0), {}}},
        {"Value -inf opens empty",
         {Variant(-kInf), I2(0), I4(-9), I4(9)},
         {"", {Ueberlauf("UmStr")}},
         {"7", Variant(7.0), {}}},
        // 301 characters fit no byte of the key counts: reported at each key availability while
        // shown, and the digit keys stay off.
        {"Value 1e300 shows all 301 digits and is clamped by the second OK",
         {Variant(1e300), I2(0), I4(0), I4(100)},
         {k301Stellen, ta1},
         {"", Variant(100.0), ta2}},
        {"Value 1e300 with two decimals",
         {Variant(1e300), I2(2), I4(0), I4(100)},
         {k301Stellen + ",00", ta2},
         {"", Variant(100.0), ta4}},
        // 10^40000 overflows: the scaled value can be neither read nor written, so the entry
        // opens with no old value; the field keeps its own.
        {"DecPoint 40000 on a 32-bit field",
         {I4(1234), I4(40000), I4(0), I4(100)},
         {"", {Ueberlauf("Start"), Ueberlauf("Start")}},
         {"5", std::nullopt, {Ueberlauf("TasteOk_Click")}}},
        // No 16-bit count of decimals: the pattern is the point alone, so the value is shown and
        // committed to a whole number.
        {"DecPoint 40000 on a double field",
         {Variant(12.5), I4(40000), I4(0), I4(100)},
         {"13,", {Ueberlauf("Start")}},
         {"", Variant(13.0), {}}},
        // A negative DecPoint multiplies: the field counts thousands and holds only those.
        {"DecPoint -3 on a 32-bit field",
         {I4(5), I2(-3), I4(0), I4(99999)},
         {"5000", {}},
         {"1600", I4(2), {}}},
        {"DecPoint -3 on a double field",
         {Variant(5.0), I2(-3), I4(0), I4(99999)},
         {"5", {}},
         {"1600", Variant(1600.0), {}}},
        // Texts without a leading number read as 0: both limits are 0 and OK clamps onto 0.
        {"limits \"\" and \"abc\"",
         {I4(5), I2(0), Variant(""), Variant("abc")},
         {"5", {}},
         {"", I4(0), {}}},
        // A limit beyond any double, or beyond 32 bits, is reported and stays at what it was: 0
        // on a new keypad. An upper limit of 0 over a negative lower one makes the field
        // negative-only, so the value is shown and committed negated.
        {"limit \"1e400\"",
         {I4(5), I2(0), I4(-9), Variant("1e400")},
         {"-5", {Ueberlauf("Start")}},
         {"", I4(-5), {}}},
        {"limit \"&HFFFFFFFFFF\"",
         {I4(5), I2(0), Variant("&HFFFFFFFFFF"), I4(9)},
         {"5", {Ueberlauf("Start")}},
         {"", I4(5), {}}},
    };
    for (const Feldfall& f : faelle) {
        SCOPED_TRACE(f.name);
        maske.reset();
        Neu();
        MGlobalZuruecksetzen();
        geschrieben.clear();
        Oeffne(f.feld.value, f.feld.decPoint, f.feld.min, f.feld.max);
        EXPECT_EQ(Anzeige(), f.aktivierung.anzeige);
        EXPECT_EQ(Meldungen(Host().berichte), f.aktivierung.meldungen);
        PruefeInvarianten();

        Host().berichte.clear();
        Lausche();
        Tippe(f.abschluss.tasten);
        PruefeInvarianten();
        for (int i = 0; i < 3 && maske->Variable(); ++i) {
            Druecke("ok");
            PruefeInvarianten();
        }
        EXPECT_EQ(maske->Variable(), nullptr);
        EXPECT_EQ(Meldungen(Host().berichte), f.abschluss.meldungen);
        if (f.abschluss.wert) {
            ASSERT_EQ(geschrieben.size(), 1u);
            EXPECT_EQ(geschrieben[0], *f.abschluss.wert);
        } else {
            EXPECT_TRUE(geschrieben.empty());
            EXPECT_EQ(feld->Get("Value"), f.feld.value);
        }
    }
}

// An entry whose value cannot be formatted opens empty: the text the last entry left, or what
// keys pressed on the closed keypad made of it, is neither shown nor committed.
TEST_F(SchlechteEingaben, EinUnformatierbarerWertOeffnetLeerNichtMitDemVorigenText) {
    Oeffne(Variant(12.5), Variant(int16_t{2}), Variant(int32_t{0}), Variant(int32_t{100}));
    Druecke("esc");
    Druecke("1");  // no field: every test of DecPoint counts as met
    ASSERT_FALSE(IstAnzeigeform(Anzeige(), ","));

    Oeffne(Variant(kNaN), Variant(int16_t{2}), Variant(int32_t{0}), Variant(int32_t{100}));
    EXPECT_EQ(Anzeige(), "");
    EXPECT_EQ(Etikett("Ausgabe").StoredCaption(), "");
    EXPECT_EQ(Z().Wert, 0);
    Lausche();
    Druecke("ok");
    ASSERT_EQ(geschrieben.size(), 1u);
    EXPECT_EQ(geschrieben[0], Variant(0.0));
}

// The host's services fail in every way they can; each entry still runs to its commit.
TEST_F(SchlechteEingaben, DiensteDieScheitern) {
    struct Fall {
        const char* name;
        std::function<void(Dienste&)> stoere;
        std::function<void()> pruefe;
    };
    const std::vector<Fall> faelle = {
        {"an error service that cannot be created loses the reports, nothing else",
         [](Dienste& d) { d.fehlerNichtErstellbar = true; },
         [this] {
             EXPECT_GT(Host().fehlerErstellt, 0);
             EXPECT_TRUE(Host().berichte.empty());
             EXPECT_EQ(MGlobal().FehlerZaehler, 0);
         }},
        {"an error service whose call fails counts the calls made",
         [](Dienste& d) { d.fehlerAufrufScheitert = true; },
         [this] {
             EXPECT_EQ(Host().fehlerErstellt, 1);
             EXPECT_GT(MGlobal().FehlerZaehler, 0);
         }},
        {"a path service that throws leaves the keys without pictures and tells the names",
         [](Dienste& d) { d.pfadScheitert = true; },
         [this] {
             EXPECT_EQ(headless::PicturePath(Knopf("TasteOk").StoredPicture()), "none");
             EXPECT_FALSE(plattform.Messages().empty());
             EXPECT_EQ(plattform.Messages().back(),
                       "Picture 'Standard\\warn_25_1280.bmp' can not be loaded !");
         }},
        {"no path service at all", [](Dienste& d) { d.pfadNichtErstellbar = true; },
         [this] { EXPECT_EQ(headless::PicturePath(Knopf("ESC").StoredPicture()), "none"); }},
        {"a parameter service that cannot be created leaves entry open",
         [](Dienste& d) { d.parameterNichtErstellbar = true; },
         [this] { EXPECT_EQ(Z().Gesperrt, kFalse); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        maske.reset();
        Neu();
        MGlobalZuruecksetzen();
        f.stoere(Host());
        // A limit that overflows makes activation report, so every service is asked for.
        Oeffne(Variant(int32_t{5}), Variant(int16_t{0}), Variant(int32_t{0}), Variant("1e400"));
        Lausche();
        Tippe("0");
        Druecke("ok");
        ASSERT_EQ(geschrieben.size(), 1u);
        EXPECT_EQ(geschrieben[0], Variant(int32_t{0}));
        f.pruefe();
    }
}

// The count is 16 bits: past 32767 it stays there, the reports go on arriving, and termination
// still closes the service and starts the count again.
TEST_F(SchlechteEingaben, FehlerZaehlerUeber32767) {
    Oeffne(Variant(int32_t{5}), Variant(int16_t{0}), Variant(int32_t{0}), Variant(int32_t{9}));
    Etikett("Warnung").Injected().Fail("Visible", headless::Access::Set, Failure(5, "test"));
    Druecke("1");
    ASSERT_GT(MGlobal().FehlerZaehler, 0);
    MGlobal().FehlerZaehler = 32766;
    const size_t vorher = Host().berichte.size();
    for (int i = 0; i < 3; ++i) {
        Druecke("del");
        Druecke("1");
    }
    EXPECT_EQ(MGlobal().FehlerZaehler, 32767);
    EXPECT_GE(Host().berichte.size(), vorher + 6);
    EXPECT_EQ(Z().Anzeigetext, "1");
    maske.reset();
    EXPECT_EQ(Host().closeMe, 1);
    EXPECT_EQ(MGlobal().FehlerZaehler, 0);
}

}  // namespace
}  // namespace kelvo::test
