#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "QtPrueffeld.h"

namespace kelvo::test {
namespace {

using GehaltenesPlusEins = QtPrueffeld;

// Real time on a shared machine: only bounds that noise cannot break, never an upper one.
TEST_F(GehaltenesPlusEins, ZaehltSofortEinenSchrittUndEtwaEineSekundeSpaeterDenNaechsten) {
    Erzeuge();
    Oeffne(Variant(int32_t{1000}), Variant(int16_t{2}), Variant(0), Variant(999));
    ASSERT_EQ(Anzeige(), "10.00");

    QElapsedTimer uhr;
    Halte("Plus1");
    uhr.start();
    ASSERT_TRUE(Warte([&] { return Anzeige() != "10.00"; }));
    const qint64 erster = uhr.elapsed();
    EXPECT_EQ(Anzeige(), "10.01");

    ASSERT_TRUE(Warte([&] { return Anzeige() != "10.01"; }));
    const qint64 zweiter = uhr.elapsed();
    EXPECT_EQ(Anzeige(), "10.02");
    // The second step waits for the 1001 ms slow start.
    EXPECT_GE(zweiter - erster, 900);

    Lasse("Plus1");
    const QString losgelassen = Anzeige();
    EXPECT_FALSE(maske->findChild<QTimer*>("Zaehlintervall")->isActive());
    QTest::qWait(700);
    EXPECT_EQ(Anzeige(), losgelassen);
}

}  // namespace
}  // namespace kelvo::test
