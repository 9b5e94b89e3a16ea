#include <string>
#include <vector>

#include "common/Farben.h"
#include "support/Berichte.h"
#include "support/Prueffeld.h"

namespace kelvo::test {
namespace {

// What the range check leaves behind: Warnung's caption, visibility and colour, the text colour
// of Ausgabe, the value and its text, the timer and the two step flags.
struct Ergebnis {
    std::string warnung;
    bool sichtbar;
    Colour farbe;
    Colour text;
    double wert;
    std::string anzeige;
    bool timer;
    int16_t plus;
    int16_t minus;
};

struct Fall {
    std::string name;
    double min, max, wert;
    bool begrenzen;
    Ergebnis soll;
};

class Wertkontrolle : public Prueffeld {
  protected:
    // Opens on limits given as doubles, two decimals; then the value under test is put in place
    // with the text of a typed 12,5, the warning as an earlier check left it ("alt", red), the
    // timer running and both step flags set.
    void Bereite(double min, double max, double wert) {
        Oeffne(Variant(12.5), Variant(int16_t{2}), Variant(min), Variant(max));
        Z().Wert = wert;
        Z().Anzeigetext = "12,5";
        Z().ZaehlenPlus = kTrue;
        Z().ZaehlenMinus = kTrue;
        Etikett("Warnung").SetCaption("alt");
        Etikett("Warnung").SetVisible(false);
        Etikett("Warnung").SetForeColor(farbe::kRot);
        Etikett("Ausgabe").SetForeColor(farbe::kRot);
        fenster->TimerChild()->SetEnabled(true);
    }

    Ergebnis Ist() {
        return {Etikett("Warnung").StoredCaption(),
                Etikett("Warnung").StoredVisible(),
                Etikett("Warnung").StoredForeColor(),
                Etikett("Ausgabe").StoredForeColor(),
                Z().Wert,
                Anzeige(),
                fenster->TimerChild()->StoredEnabled(),
                Z().ZaehlenPlus,
                Z().ZaehlenMinus};
    }
};

void Vergleiche(const Ergebnis& ist, const Ergebnis& soll) {
    EXPECT_EQ(ist.warnung, soll.warnung);
    EXPECT_EQ(ist.sichtbar, soll.sichtbar);
    EXPECT_EQ(ist.farbe, soll.farbe);
    EXPECT_EQ(ist.text, soll.text);
    EXPECT_DOUBLE_EQ(ist.wert, soll.wert);
    EXPECT_EQ(ist.anzeige, soll.anzeige);
    EXPECT_EQ(ist.timer, soll.timer);
    EXPECT_EQ(ist.plus, soll.plus);
    EXPECT_EQ(ist.minus, soll.minus);
}

TEST_F(Wertkontrolle, MarkiertBegrenztUndStopptDasZaehlen) {
    constexpr Colour rot = farbe::kRot, gelb = farbe::kGelb, schwarz = farbe::kSchwarz;
    const std::vector<Fall> faelle = {
        {"on the upper limit",
         -999,
         999,
         999,
         false,
         {"= max", true, gelb, gelb, 999, "12,5", false, kFalse, kTrue}},
        {"above the upper limit",
         -999,
         999,
         1200,
         false,
         {"> max", true, rot, rot, 1200, "12,5", false, kFalse, kTrue}},
        {"above the upper limit, clamped",
         -999,
         999,
         1200,
         true,
         {"= max", true, gelb, gelb, 999, "999,00", false, kFalse, kTrue}},
        {"below the lower limit",
         -999,
         999,
         -1200,
         false,
         {"< min", true, rot, rot, -1200, "12,5", false, kTrue, kFalse}},
        {"below the lower limit, clamped",
         -999,
         999,
         -1200,
         true,
         {"= min", true, gelb, gelb, -999, "-999,00", false, kTrue, kFalse}},
        {"equal limits, value on them",
         5,
         5,
         5,
         false,
         {"= min", true, gelb, gelb, 5, "12,5", false, kFalse, kFalse}},
        // Clamped onto the upper limit first, then onto the lower one: the lower one wins, and of
        // "> max" and "= min" the later row stands.
        {"crossed limits, clamped",
         10,
         5,
         7,
         true,
         {"= min", true, gelb, gelb, 10, "10,00", false, kFalse, kFalse}},
        {"strictly inside",
         -999,
         999,
         12.5,
         false,
         {"alt", false, rot, schwarz, 12.5, "12,5", true, kTrue, kTrue}},
        {"strictly inside, clamped: quantised to the decimals",
         -999,
         999,
         12.345,
         true,
         {"alt", false, rot, schwarz, 12.35, "12,35", true, kTrue, kTrue}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Bereite(f.min, f.max, f.wert);
        Pruefzugang::Wertkontrolle(*maske, f.begrenzen);
        Vergleiche(Ist(), f.soll);
    }
    EXPECT_TRUE(Host().berichte.empty());
}

// -1 held on a value above the upper limit: the first check stops the timer, though -1 stays held.
TEST_F(Wertkontrolle, MinusGehaltenUeberDerGrenzeStopptDenTimer) {
    Bereite(-999, 999, 1200);
    Z().ZaehlenPlus = kFalse;
    Pruefzugang::Wertkontrolle(*maske, false);
    EXPECT_FALSE(fenster->TimerChild()->StoredEnabled());
    EXPECT_EQ(Z().ZaehlenMinus, kTrue);
}

TEST_F(Wertkontrolle, NurEinCyanHintergrundWirdGrau) {
    struct Hintergrund {
        Colour vorher, nachher;
    };
    for (const Hintergrund& h : std::vector<Hintergrund>{
             {farbe::kCyan, farbe::kGrau},
             {farbe::kGrau, farbe::kGrau},
             {farbe::kRot, farbe::kRot},
             {farbe::kCyan + 1, farbe::kCyan + 1},
         }) {
        SCOPED_TRACE(h.vorher);
        Bereite(-999, 999, 12.5);
        Etikett("Ausgabe").SetBackColor(h.vorher);
        Pruefzugang::Wertkontrolle(*maske, false);
        EXPECT_EQ(Etikett("Ausgabe").StoredBackColor(), h.nachher);
    }
}

TEST_F(Wertkontrolle, UnlesbarerHintergrundWirdTrotzdemGrau) {
    Bereite(-999, 999, 12.5);
    Etikett("Ausgabe").SetBackColor(farbe::kRot);
    Etikett("Ausgabe").Injected().Fail("BackColor", headless::Access::Get, Failure(5, "sim"));
    Pruefzugang::Wertkontrolle(*maske, false);
    EXPECT_EQ(Etikett("Ausgabe").StoredBackColor(), farbe::kGrau);
    // Key availability reads it too, in its full-text test.
    EXPECT_EQ(Vorgaenge(Host().berichte),
              (std::vector<std::string>{"Wertkontrolle", "TastenAnzeigen"}));
    EXPECT_EQ(Host().berichte[0].quelle, "sim");
}

}  // namespace
}  // namespace kelvo::test
