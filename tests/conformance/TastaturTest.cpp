#include "Treiber.h"

namespace kelvo::test {
namespace {

using Log = std::vector<std::string>;

TEST_P(Konformitaet, TastenErreichenNurDasKindMitDemFokus) {
    Erzeuge();
    auto tippe = [this](char ziffer) {
        treiber->TasteRunter(ziffer);
        treiber->TasteHoch(ziffer);
        treiber->Abwarten();
    };

    Oeffne();
    Knopf("TasteDel").SetFocus();
    treiber->Abwarten();
    log.clear();

    tippe('7');
    EXPECT_EQ(log, (Log{"TasteDel keyDown 55", "TasteDel keyUp 55"}));

    log.clear();
    Knopf("Taste3").SetFocus();
    treiber->Abwarten();
    tippe('1');
    EXPECT_EQ(log, (Log{"TasteDel lostFocus", "Taste3 keyDown 49", "Taste3 keyUp 49"}));
}

}  // namespace
}  // namespace kelvo::test
