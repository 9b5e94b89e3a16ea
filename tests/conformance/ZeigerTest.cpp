#include <algorithm>

#include "Treiber.h"
#include "support/Pruefzugang.h"

namespace kelvo::test {
namespace {

using Log = std::vector<std::string>;

TEST_P(Konformitaet, EinDruckErreichtEineTasteNurWennSieFreiUndSichtbarIst) {
    Erzeuge();
    struct Fall {
        bool frei;
        bool sichtbar;
        Log erwartet;
    };
    const Fall faelle[] = {{true, true, {"Taste5 down", "Taste5 up", "Taste5 click"}},
                           {false, true, {}},
                           {true, false, {}},
                           {false, false, {}},
                           {true, true, {"Taste5 down", "Taste5 up", "Taste5 click"}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "enabled " << f.frei << ", visible " << f.sichtbar);
        const Punkt mitte = Mitte("Taste5");
        Knopf("Taste5").SetEnabled(f.frei);
        Knopf("Taste5").SetVisible(f.sichtbar);
        treiber->Abwarten();
        log.clear();

        treiber->Druecke(mitte);
        treiber->Lasse(mitte);
        treiber->Abwarten();

        EXPECT_EQ(log, f.erwartet);
    }
}

// The warning picture lies in front of the digit keys it overlaps.
TEST_P(Konformitaet, EinSichtbaresKindDavorNimmtDerTasteDahinterDenDruck) {
    Erzeuge();
    const Control& bild = Kind("Eingabe");
    const Control& taste = Kind("Taste5");
    const float links = std::max(bild.Left(), taste.Left());
    const float rechts = std::min(bild.Left() + bild.Width(), taste.Left() + taste.Width());
    const float oben = std::max(bild.Top(), taste.Top());
    const float unten = std::min(bild.Top() + bild.Height(), taste.Top() + taste.Height());
    ASSERT_LT(links, rechts);
    ASSERT_LT(oben, unten);
    const Punkt beide{(links + rechts) / 2, (oben + unten) / 2};

    for (bool sichtbar : {true, false}) {
        SCOPED_TRACE(testing::Message() << "picture visible " << sichtbar);
        Pruefzugang::Bild(*maske).SetVisible(sichtbar);
        treiber->Abwarten();
        log.clear();

        treiber->Druecke(beide);
        treiber->Lasse(beide);
        treiber->Abwarten();

        EXPECT_EQ(log, (sichtbar ? Log{} : Log{"Taste5 down", "Taste5 up", "Taste5 click"}));
    }
}

TEST_P(Konformitaet, DieGedrueckteTasteBekommtDasLoslassenUndNurUeberIhrDenKlick) {
    Erzeuge();
    const Punkt fuenf = Mitte("Taste5");
    const Punkt sechs = Mitte("Taste6");
    const Punkt daneben{Kind("Taste6").Left() - 30, sechs.y};
    struct Fall {
        const char* weg;
        std::vector<Punkt> ueber;  // where the finger moves after the press, released at the last
        Log erwartet;
    };
    const Fall faelle[] = {
        {"released on its key", {fuenf}, {"Taste5 down", "Taste5 up", "Taste5 click"}},
        {"released on another key", {sechs}, {"Taste5 down", "Taste5 up"}},
        {"off and back", {sechs, fuenf}, {"Taste5 down", "Taste5 up", "Taste5 click"}},
        {"released between the keys", {daneben}, {"Taste5 down", "Taste5 up"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.weg);
        log.clear();

        treiber->Druecke(fuenf);
        for (const Punkt& p : f.ueber) {
            treiber->Bewege(p);
        }
        treiber->Lasse(f.ueber.back());
        treiber->Abwarten();

        EXPECT_EQ(log, f.erwartet);
    }
}

TEST_P(Konformitaet, NurEinDruckUndLoslassenNebenDenKindernKlicktDieFlaeche) {
    Erzeuge();
    int flaechenKlicks = 0;
    Pruefzugang::Flaeche(*maske).SetHandlers({.click = [&] { ++flaechenKlicks; }});
    const Punkt frei{Kind("Taste6").Left() - 30, Mitte("Taste6").y};
    const Punkt fuenf = Mitte("Taste5");

    treiber->Druecke(fuenf);
    treiber->Bewege(frei);
    treiber->Lasse(frei);
    treiber->Abwarten();
    EXPECT_EQ(flaechenKlicks, 0) << "pressed on a key";

    log.clear();
    treiber->Druecke(frei);
    treiber->Lasse(frei);
    treiber->Abwarten();
    EXPECT_EQ(flaechenKlicks, 1);
    EXPECT_EQ(log, Log{});
}

}  // namespace
}  // namespace kelvo::test
