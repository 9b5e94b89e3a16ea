#include <gtest/gtest.h>

#include <QObject>
#include <QTest>
#include <QTimer>
#include <memory>

#include "QtPrueffeld.h"
#include "painted/QtTimer.h"

namespace kelvo::test {
namespace {

class Zeitgeber : public ::testing::Test {
  protected:
    std::shared_ptr<qt::QtTimer> Neu(bool enabled, int interval) {
        ChildDesign d;
        d.name = "Zaehlintervall";
        d.kind = ChildKind::Timer;
        d.enabled = enabled;
        d.timerInterval = interval;
        auto t = std::make_shared<qt::QtTimer>(fenster, d);
        uhr = fenster.findChild<QTimer*>("Zaehlintervall");
        return t;
    }

    QObject fenster;
    QTimer* uhr = nullptr;
};

constexpr int kStunde = 3600000;

TEST_F(Zeitgeber, LaeuftNurEingeschaltetUndMitIntervallUeberNull) {
    auto t = Neu(true, 105);
    ASSERT_TRUE(uhr->isActive());
    EXPECT_EQ(uhr->interval(), 105);
    EXPECT_EQ(uhr->timerType(), Qt::PreciseTimer);

    t->SetInterval(0);
    EXPECT_FALSE(uhr->isActive());
    t->SetInterval(50);
    EXPECT_TRUE(uhr->isActive());
    t->SetEnabled(false);
    EXPECT_FALSE(uhr->isActive());
    t->SetInterval(70);
    EXPECT_FALSE(uhr->isActive());
    EXPECT_EQ(t->Interval(), 70);
    t->SetEnabled(true);
    EXPECT_TRUE(uhr->isActive());
    EXPECT_EQ(uhr->interval(), 70);
}

TEST_F(Zeitgeber, EinschaltenBehaeltDieFristUndDasIntervallSetztSieNeu) {
    auto t = Neu(true, kStunde);
    QTest::qWait(20);
    const int vorher = uhr->remainingTime();
    ASSERT_LT(vorher, kStunde);

    t->SetEnabled(true);
    EXPECT_LE(uhr->remainingTime(), vorher);

    t->SetInterval(kStunde);
    EXPECT_GT(uhr->remainingTime(), vorher);
}

}  // namespace
}  // namespace kelvo::test
