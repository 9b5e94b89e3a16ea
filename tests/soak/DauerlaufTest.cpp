#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "support/Invarianten.h"
#include "support/Prueffeld.h"
#include "support/Speicher.h"

// One keypad through a hundred thousand entries (thirty thousand under AddressSanitizer), as a
// machine screen goes through them over years: activation, random typing, OK or ESC. Its memory
// must not grow and nothing it commits may lie beyond the limits of its field.
namespace kelvo::test {
namespace {

// Under AddressSanitizer every entry is some thirty times slower, so the run stops at thirty
// thousand: still three times the entries of the first measurement.
#ifdef KELVO_ASAN
constexpr long kEintraege = 30000;
#else
constexpr long kEintraege = 100000;
#endif
constexpr long kMessung = 10000;
constexpr long kRauschen = 2 * 1024 * 1024;

// The fields of a screen, each bound again and again.
struct Feldart {
    const char* typ;
    Variant value;
    Variant decPoint;
    Variant min;
    Variant max;
};

class Dauerlauf : public Prueffeld {
  protected:
    void Eintrag(std::mt19937& zufall, const std::shared_ptr<WertFeld>& f) {
        maske->SetVariable(f);
        maske->SetStartNachVorgang(true);
        fenster->Show();
        static const std::vector<std::string> tasten = {"0", "1", "2", "3",     "4",   "5",   "6",
                                                        "7", "8", "9", "punkt", "del", "plmi"};
        const int anzahl = std::uniform_int_distribution<int>(0, 8)(zufall);
        for (int i = 0; i < anzahl; ++i) {
            const int wahl = std::uniform_int_distribution<int>(0, 15)(zufall);
            if (wahl < 13) {
                Druecke(tasten[static_cast<size_t>(wahl)]);
            } else {
                auto& knopf = Knopf(wahl == 13 ? "Plus1" : "Minus1");
                knopf.Down();
                plattform.Clock().Advance(std::uniform_int_distribution<int>(0, 1500)(zufall));
                knopf.Up();
            }
            if (!IstAnzeigeform(Anzeige(), ",")) {
                ++falscheTexte;
            }
        }
        if (std::uniform_int_distribution<int>(0, 3)(zufall) == 0) {
            Druecke("esc");
        }
        for (int i = 0; i < 3 && maske->Variable(); ++i) {
            Druecke("ok");
        }
        ++eintraege;
    }

    long eintraege = 0;
    long falscheTexte = 0;
    long geschrieben = 0;
    long ausserhalb = 0;
};

TEST_F(Dauerlauf, VieleEintraegeOhneSpeicherwachstumUndInnerhalbDerGrenzen) {
    const std::vector<Feldart> arten = {
        {"KTRVAROUT", Variant(int32_t{1234}), Variant(int16_t{2}), Variant(int32_t{-500}),
         Variant(int32_t{500})},
        {"KTRVARIN", Variant(12.5), Variant(int16_t{1}), Variant(int32_t{0}), Variant("99.5")},
        {"Feld", Variant(int16_t{-7}), Variant(int16_t{0}), Variant(int16_t{-100}),
         Variant(int16_t{100})},
        {"Feld", Variant(Currency{15000}), Variant(int16_t{2}), Variant(-20.0), Variant(20.0)},
        {"Feld", Variant(uint8_t{7}), Variant(int16_t{0}), Variant(int16_t{0}),
         Variant(int16_t{255})},
        {"Feld", Variant(0.5f), Variant(int16_t{3}), Variant(-1.0), Variant(1.0)},
    };
    Erzeuge();
    std::vector<std::shared_ptr<WertFeld>> felder;
    for (const Feldart& a : arten) {
        auto f = std::make_shared<WertFeld>(a.typ);
        f->Put("Value", a.value);
        f->Put("DecPoint", a.decPoint);
        f->Put("LimitMin", a.min);
        f->Put("LimitMax", a.max);
        f->OnWrite([this, raw = f.get()](const std::string& member, const Variant& wert) {
            if (member != "Value" || !maske) {
                return;
            }
            ++geschrieben;
            if (!InnerhalbDerGrenzen(wert, ToDouble(raw->Get("DecPoint"), ","), Z())) {
                ++ausserhalb;
            }
        });
        felder.push_back(f);
    }

    std::mt19937 zufall(20240611);
    long beiZehntausend = 0;
    while (eintraege < kEintraege) {
        Eintrag(zufall, felder[static_cast<size_t>(eintraege) % felder.size()]);
        if (eintraege == kMessung) {
            beiZehntausend = Speicher();
        }
    }
    const long beiHunderttausend = Speicher();
    std::printf("entries %ld: memory %ld bytes at %ld, %ld bytes at %ld; %ld values committed\n",
                eintraege, beiZehntausend, kMessung, beiHunderttausend, kEintraege, geschrieben);

    EXPECT_GT(beiZehntausend, 0);
    EXPECT_LT(beiHunderttausend - beiZehntausend, kRauschen);
    EXPECT_GT(geschrieben, kEintraege / 2);
    EXPECT_EQ(ausserhalb, 0);
    EXPECT_EQ(falscheTexte, 0);
    EXPECT_TRUE(Host().berichte.empty());
}

}  // namespace
}  // namespace kelvo::test
