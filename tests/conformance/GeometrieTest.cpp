#include "Treiber.h"

namespace kelvo::test {
namespace {

// At 1024 the core scales each design length by 0.8 and cuts it to whole pixels of 15 twips:
// ESC is 1120 twips wide by design, 59.7 pixels scaled, so 59 pixels or 885 twips.
struct Soll {
    const char* kind;
    float links, oben, breite, hoehe;
};
const Soll kBei1024[] = {
    {"ESC", 2310, 6015, 885, 840},     {"Warnung", 195, 180, 945, 360},
    {"TasteOk", 135, 6015, 1980, 840}, {"Taste1", 135, 1890, 900, 840},
    {"Ausgabe", 135, 135, 3060, 555},
};

TEST_P(Konformitaet, DieKinderStehenGenauAufDenTwipsDesKerns) {
    Erzeuge(1024);
    for (const Soll& s : kBei1024) {
        SCOPED_TRACE(s.kind);
        const Control& kind = Kind(s.kind);
        EXPECT_EQ(kind.Left(), s.links);
        EXPECT_EQ(kind.Top(), s.oben);
        EXPECT_EQ(kind.Width(), s.breite);
        EXPECT_EQ(kind.Height(), s.hoehe);
    }
}

// The key takes presses on exactly its pixels: the first and last column and row inside, the
// ones beside outside.
TEST_P(Konformitaet, EineTasteNimmtDenDruckGenauAufIhrenPixeln) {
    Erzeuge(1024);
    const float twips = maske->Platform().Screen().TwipsPerPixelX();
    ASSERT_EQ(twips, 15);
    const float halb = twips / 2;
    for (const Soll& s : kBei1024) {
        if (s.kind != std::string("ESC") && s.kind != std::string("Taste1")) {
            continue;
        }
        const std::string name = s.kind;
        const float mitteX = s.links + s.breite / 2;
        const float mitteY = s.oben + s.hoehe / 2;
        struct Stelle {
            const char* wo;
            Punkt p;
            bool trifft;
        };
        const Stelle stellen[] = {
            {"first column", {s.links + halb, mitteY}, true},
            {"column before", {s.links - halb, mitteY}, false},
            {"last column", {s.links + s.breite - halb, mitteY}, true},
            {"column after", {s.links + s.breite + halb, mitteY}, false},
            {"first row", {mitteX, s.oben + halb}, true},
            {"row above", {mitteX, s.oben - halb}, false},
            {"last row", {mitteX, s.oben + s.hoehe - halb}, true},
            {"row below", {mitteX, s.oben + s.hoehe + halb}, false},
        };
        for (const Stelle& st : stellen) {
            SCOPED_TRACE(name + " " + st.wo);
            log.clear();
            treiber->Druecke(st.p);
            treiber->Lasse(st.p);
            treiber->Abwarten();
            EXPECT_EQ(!log.empty() && log.front() == name + " down", st.trifft);
        }
    }
}

}  // namespace
}  // namespace kelvo::test
