#include <thread>

#include "support/Prueffeld.h"

namespace kelvo::test {
namespace {

class Fehlerbericht : public Prueffeld {};

TEST_F(Fehlerbericht, DerErsteErzeugtDenDienstUndMeldetWahrDerZweiteFalsch) {
    ErrMessage(6, "Overflow", "A", "UmStr");
    ErrMessage(11, "Division by zero", "B", "UmVal");
    ASSERT_EQ(Host().berichte.size(), 2u);
    EXPECT_TRUE(Host().berichte[0].erster);
    EXPECT_FALSE(Host().berichte[1].erster);
    EXPECT_EQ(Host().berichte[1].nummer, 11);
    EXPECT_EQ(Host().berichte[1].quelle, "B");
    EXPECT_EQ(Host().fehlerErstellt, 1);
    EXPECT_EQ(MGlobal().FehlerZaehler, 2);
    EXPECT_NE(MGlobal().FehlerObjekt, nullptr);
}

TEST_F(Fehlerbericht, EinNichtErstellbarerDienstVerliertDenBerichtOhneZuWerfen) {
    Host().fehlerNichtErstellbar = true;
    ErrMessage(6, "Overflow", "A", "UmStr");
    EXPECT_TRUE(Host().berichte.empty());
    EXPECT_EQ(MGlobal().FehlerZaehler, 0);
    EXPECT_EQ(MGlobal().FehlerObjekt, nullptr);

    // Nothing is held, so the next report tries again and is the first one the service hears.
    Host().fehlerNichtErstellbar = false;
    ErrMessage(6, "Overflow", "A", "UmStr");
    ASSERT_EQ(Host().berichte.size(), 1u);
    EXPECT_TRUE(Host().berichte[0].erster);
    EXPECT_EQ(Host().fehlerErstellt, 2);
}

TEST_F(Fehlerbericht, EinScheiternderAufrufVerliertNurDiesenBericht) {
    Host().fehlerAufrufScheitert = true;
    ErrMessage(6, "Overflow", "A", "UmStr");
    EXPECT_TRUE(Host().berichte.empty());
    // The service was created and is held, so the count says so.
    EXPECT_EQ(MGlobal().FehlerZaehler, 1);

    Host().fehlerAufrufScheitert = false;
    ErrMessage(5, "Invalid procedure call or argument", "A", "UmVal");
    ASSERT_EQ(Host().berichte.size(), 1u);
    EXPECT_FALSE(Host().berichte[0].erster);
    EXPECT_EQ(Host().fehlerErstellt, 1);
    EXPECT_EQ(MGlobal().FehlerZaehler, 2);
}

TEST_F(Fehlerbericht, DerZaehlerBleibtBei32767StehenUndBerichteKommenWeiterAn) {
    ErrMessage(6, "Overflow", "A", "UmStr");
    MGlobal().FehlerZaehler = 32766;
    ErrMessage(6, "Overflow", "A", "UmStr");
    EXPECT_EQ(MGlobal().FehlerZaehler, 32767);
    ErrMessage(6, "Overflow", "A", "UmStr");
    EXPECT_EQ(MGlobal().FehlerZaehler, 32767);
    ASSERT_EQ(Host().berichte.size(), 3u);
    EXPECT_FALSE(Host().berichte[2].erster);
    EXPECT_EQ(Host().fehlerErstellt, 1);
}

TEST_F(Fehlerbericht, EinZaehlerOhneDienstFaengtMitEinemNeuenDienstVonVornAn) {
    MGlobal().FehlerZaehler = 5;
    ErrMessage(6, "Overflow", "A", "UmStr");
    ASSERT_EQ(Host().berichte.size(), 1u);
    EXPECT_TRUE(Host().berichte[0].erster);
    EXPECT_EQ(MGlobal().FehlerZaehler, 1);
    EXPECT_NE(MGlobal().FehlerObjekt, nullptr);
}

TEST_F(Fehlerbericht, JederThreadHaeltSeinenEigenenDienstUndZaehler) {
#if defined(__EMSCRIPTEN__)
    GTEST_SKIP() << "a WebAssembly build without threads starts no second thread";
#endif
    ErrMessage(6, "Overflow", "A", "UmStr");
    int16_t zaehlerDort = 0;
    std::thread dort([&] {
        ErrMessage(6, "Overflow", "A", "UmVal");
        zaehlerDort = MGlobal().FehlerZaehler;
    });
    dort.join();
    ASSERT_EQ(Host().berichte.size(), 2u);
    EXPECT_TRUE(Host().berichte[1].erster);
    EXPECT_EQ(zaehlerDort, 1);
    EXPECT_EQ(Host().fehlerErstellt, 2);
    EXPECT_EQ(MGlobal().FehlerZaehler, 1);
}

}  // namespace
}  // namespace kelvo::test
