// The figures the fidelity run reports, from tick lists whose answer is known.
#include <gtest/gtest.h>

#include "Fidelity.h"

namespace kelvo::bench {
namespace {

TEST(FidelitySummary, OfTheNominalScheduleIsOnTimeAtTheNominalRate) {
    const Fidelity f = Summarise(HeldPlusOne({.lengthMs = 3000, .limit = 1000000}));
    EXPECT_EQ(f.ticks, 511);
    EXPECT_DOUBLE_EQ(f.tick11Ms, 2000);
    EXPECT_DOUBLE_EQ(f.tick11LateMs, 0);
    EXPECT_DOUBLE_EQ(f.fastPhaseRate, kFastPhaseRate);
    EXPECT_EQ(f.value, 1000000);
}

TEST(FidelitySummary, OfAFifteenPointSixMillisecondTimerIsLateAndSlow) {
    const Fidelity f =
        Summarise(HeldPlusOne({.lengthMs = 3000, .limit = 1000000, .timerStepMs = 15.6}));
    EXPECT_NEAR(f.tick11LateMs, 121.6, 1e-9);
    EXPECT_NEAR(f.fastPhaseRate, 1000 / 15.6, 1e-9);
    EXPECT_LT(f.value, 1000);
}

TEST(FidelitySummary, CountsOnlyWhatCame) {
    const std::vector<ScheduledTick> late = {{1, 3, 1}, {2, 1010, 2}};
    const Fidelity f = Summarise(late);
    EXPECT_EQ(f.ticks, 2);
    EXPECT_EQ(f.tick11Ms, -1);
    EXPECT_EQ(f.fastPhaseRate, -1);
    EXPECT_EQ(f.value, 2);
    EXPECT_EQ(Summarise({}).value, 0);
}

}  // namespace
}  // namespace kelvo::bench
