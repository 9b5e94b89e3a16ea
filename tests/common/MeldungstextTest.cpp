#include <string>
#include <vector>

#include "support/Prueffeld.h"

namespace kelvo::test {
namespace {

class Meldungstext : public Prueffeld {};

TEST_F(Meldungstext, MitDenFeldernDesModulsWieImBeispiel) {
    EXPECT_EQ(kelvo::Meldungstext("UmStr"), "###U:### ###B:false### ###F:0###UmStr");
}

struct Felder {
    std::string u;
    int16_t b;
    int32_t f;
    std::string text;
};

TEST_F(Meldungstext, SetztDieFelderUBUndFOhneTrennzeichenZusammen) {
    const std::vector<Felder> faelle = {
        {"x", kTrue, 7, "###U:x### ###B:true### ###F:7###Start"},
        {"", 1, -42, "###U:### ###B:false### ###F:-42###Start"},
        {"a b", kFalse, INT32_MIN, "###U:a b### ###B:false### ###F:-2147483648###Start"},
    };
    for (const auto& f : faelle) {
        MGlobal().MeldungU = f.u;
        MGlobal().MeldungB = f.b;
        MGlobal().MeldungF = f.f;
        EXPECT_EQ(kelvo::Meldungstext("Start"), f.text);
    }
}

TEST_F(Meldungstext, EineBeschreibungMitRautenAendertIhnNicht) {
    ErrMessage(13, "Typ ### unvertraeglich", "Quelle ###", "UmVal");
    ASSERT_EQ(Host().berichte.size(), 1u);
    EXPECT_EQ(Host().berichte[0].text, "###U:### ###B:false### ###F:0###UmVal");
    EXPECT_EQ(Host().berichte[0].beschreibung, "Typ ### unvertraeglich");
    EXPECT_EQ(Host().berichte[0].quelle, "Quelle ###");
    EXPECT_EQ(Host().berichte[0].nummer, 13);
}

}  // namespace
}  // namespace kelvo::test
