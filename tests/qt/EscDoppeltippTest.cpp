#include "QtPrueffeld.h"

namespace kelvo::test {
namespace {

using EscDoppeltipp = QtPrueffeld;

// A double tap on ESC, as the window system delivers it, ends the entry once: one eingabeFertig,
// the field's value untouched, no error report. The entry after the next start ends as before.
TEST_F(EscDoppeltipp, EinDoppeltippAufEscBeendetDieEingabeEinmal) {
    Erzeuge();
    auto feld = Oeffne(Variant(int32_t{1234}), Variant(int16_t{2}), Variant(0), Variant(999));
    Tippe("Taste5");

    Doppeltippe("ESC");
    EXPECT_EQ(signale, (std::vector<std::string>{"Fertig"}));
    Tippe("ESC");
    EXPECT_EQ(signale, (std::vector<std::string>{"Fertig"}));
    EXPECT_EQ(feld->Get("Value"), Variant(int32_t{1234}));
    EXPECT_TRUE(berichte->empty());

    maske->setVariable(feld);
    maske->setStart(true);
    Doppeltippe("ESC");
    EXPECT_EQ(signale, (std::vector<std::string>{"Fertig", "Fertig"}));
    EXPECT_FALSE(maske->variable());
    EXPECT_TRUE(berichte->empty());
}

}  // namespace
}  // namespace kelvo::test
