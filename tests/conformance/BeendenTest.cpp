#include <functional>

#include "Treiber.h"

namespace kelvo::test {
namespace {

using Log = std::vector<std::string>;

// The host ends the keypad from inside each notification a key or the timer brings; nothing
// reaches it afterwards, and the input that was under way ends quietly.
TEST_P(Konformitaet, EinHandlerDarfDieMaskeBeenden) {
    struct Fall {
        const char* taste;
        const char* bei;
        Log erwartet;
    };
    const Fall faelle[] = {
        {"Taste5", "down", {"Taste5 down"}},
        {"Taste5", "up", {"Taste5 down", "Taste5 up"}},
        {"Taste5", "click", {"Taste5 down", "Taste5 up", "Taste5 click"}},
        {"TasteDel", "keyDown", {"TasteDel keyDown 55"}},
        {"TasteDel", "keyUp", {"TasteDel keyDown 55", "TasteDel keyUp 55"}},
        {"TasteDel", "lostFocus", {"TasteDel lostFocus"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.taste << " " << f.bei);
        Erzeuge();
        Hoere(f.taste, f.bei);
        const Punkt mitte = Mitte(f.taste);
        const bool zeiger = f.taste == std::string("Taste5");
        if (!zeiger) {
            Oeffne();
            Knopf("TasteDel").SetFocus();
            treiber->Abwarten();
            log.clear();
        }

        if (zeiger) {
            treiber->Druecke(mitte);
            treiber->Lasse(mitte);
        } else if (f.bei == std::string("lostFocus")) {
            Knopf("Taste3").SetFocus();
        } else {
            treiber->TasteRunter('7');
            treiber->TasteHoch('7');
        }
        treiber->Abwarten();

        EXPECT_TRUE(treiber->Beendet());
        EXPECT_EQ(log, f.erwartet);
    }
}

TEST_P(Konformitaet, EinTickDarfDieMaskeBeenden) {
    Erzeuge();
    Zeitgeber().SetHandler([this] {
        ++ticks;
        treiber->Beende();
    });
    Zeitgeber().SetInterval(10);
    Zeitgeber().SetEnabled(true);
    ticks = 0;

    EXPECT_TRUE(treiber->Bis([this] { return treiber->Beendet(); }, 10000));
    treiber->Vergehe(50);
    EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace kelvo::test
