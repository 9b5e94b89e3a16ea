#include <QTest>

#include "QtPrueffeld.h"

namespace kelvo::test {
namespace {

// This program runs under LC_ALL=de_DE.UTF-8.
using DeutschesKomma = QtPrueffeld;

TEST_F(DeutschesKomma, DieMaskeZeigtUndTipptDasKommaDesGebietsschemas) {
    Erzeuge();
    Oeffne(Variant(int32_t{1234}), Variant(int16_t{2}), Variant(0), Variant(999));

    EXPECT_EQ(maske->kommaZeichen(), ",");
    EXPECT_EQ(Knopf("TastePunkt").Text(), ",");
    EXPECT_EQ(Anzeige(), "12,34");

    Tippe("Taste1");
    Tippe("TastePunkt");
    Tippe("Taste5");
    EXPECT_EQ(Anzeige(), "1,5");
}

TEST_F(DeutschesKomma, PunktUndKommaDerTastaturTippenBeideDasKomma) {
    for (const Qt::Key taste : {Qt::Key_Comma, Qt::Key_Period}) {
        Erzeuge();
        Oeffne(Variant(int32_t{0}), Variant(int16_t{2}), Variant(0), Variant(999));
        QTest::keyClick(maske, Qt::Key_3);
        Nachgereicht();
        QTest::keyClick(maske, taste);
        Nachgereicht();
        EXPECT_EQ(Anzeige(), "3,") << taste;
    }
}

}  // namespace
}  // namespace kelvo::test
