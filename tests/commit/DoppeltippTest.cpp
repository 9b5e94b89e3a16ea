#include "support/Ereignisse.h"
#include "support/Prueffeld.h"

namespace kelvo::test {
namespace {

class Doppeltipp : public Prueffeld {};

// The second tap of a double tap on OK reaches the key after the commit: the field is gone, so it
// neither writes, nor reports, nor announces a second commit.
TEST_F(Doppeltipp, DerZweiteTippAufOkNachDemAbschlussBleibtOhneFolgen) {
    Oeffne(Variant(int32_t{1234}), Variant(int16_t{2}), Variant(int32_t{0}), Variant(int32_t{999}));
    const auto ereignisse = Mithoeren(*maske);
    Tippe("5");
    ASSERT_TRUE(Druecke("ok"));
    ASSERT_EQ(*ereignisse, (std::vector<std::string>{"Aenderung:gebunden", "Fertig:frei"}));
    ASSERT_TRUE(Knopf("TasteOk").StoredEnabled());

    EXPECT_TRUE(Druecke("ok"));
    EXPECT_EQ(*ereignisse, (std::vector<std::string>{"Aenderung:gebunden", "Fertig:frei"}));
    EXPECT_TRUE(Host().berichte.empty());
    EXPECT_EQ(feld->Get("Value"), Variant(int32_t{500}));
}

// The same key on a keypad that is open again works as before.
TEST_F(Doppeltipp, NachNeuemStartZaehltOkWieder) {
    Oeffne(Variant(int32_t{1234}), Variant(int16_t{2}), Variant(int32_t{0}), Variant(int32_t{999}));
    Druecke("ok");
    maske->SetVariable(feld);
    maske->SetStart(true);
    const auto ereignisse = Mithoeren(*maske);
    Tippe("7");
    Druecke("ok");
    EXPECT_EQ(*ereignisse, (std::vector<std::string>{"Aenderung:gebunden", "Fertig:frei"}));
    EXPECT_EQ(feld->Get("Value"), Variant(int32_t{700}));
}

}  // namespace
}  // namespace kelvo::test
