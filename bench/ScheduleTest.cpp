// The schedule the fidelity run compares with must be the one the keypad keeps: checked against
// the step keys' table and against the core itself on the virtual clock, which delivers every
// interval on time.
#include <gtest/gtest.h>

#include "BenchServices.h"
#include "CoreKeypad.h"
#include "Schedule.h"
#include "control/Kern.h"

namespace kelvo::bench {
namespace {

constexpr double kMillion = 1000000;

struct Row {
    double timerStepMs;
    int tick;
    double timeMs;
    double value;
};

// The nominal rows of the table, the steps of two and three units from ticks 32 and 58, and a
// timer of 15.6 ms, which delivers 1 ms after 15.6 ms, 1001 ms after 1014 ms and 2 ms after 15.6.
const std::vector<Row> kRows = {
    {0, 1, 1, 1},         {0, 2, 1002, 2},        {0, 3, 1502, 3},        {0, 4, 1752, 4},
    {0, 5, 1877, 5},      {0, 6, 1939, 6},        {0, 7, 1970, 7},        {0, 8, 1986, 8},
    {0, 9, 1994, 9},      {0, 10, 1998, 10},      {0, 11, 2000, 11},      {0, 12, 2002, 12},
    {0, 31, 2040, 31},    {0, 32, 2042, 33},      {0, 58, 2094, 86},      {15.6, 1, 15.6, 1},
    {15.6, 2, 1029.6, 2}, {15.6, 11, 2121.6, 11}, {15.6, 12, 2137.2, 12},
};

TEST(HeldPlusOneSchedule, GivesTheTicksOfTheRepeatTable) {
    for (const Row& row : kRows) {
        const auto ticks =
            HeldPlusOne({.lengthMs = 3000, .limit = kMillion, .timerStepMs = row.timerStepMs});
        ASSERT_GE(ticks.size(), static_cast<size_t>(row.tick)) << row.timerStepMs;
        const ScheduledTick& t = ticks[row.tick - 1];
        EXPECT_EQ(t.number, row.tick);
        EXPECT_NEAR(t.timeMs, row.timeMs, 1e-9) << "tick " << row.tick;
        EXPECT_EQ(t.value, row.value) << "tick " << row.tick;
    }
}

TEST(HeldPlusOneSchedule, ReachesTheLimitAtThreeSecondsAndStops) {
    const auto ticks = HeldPlusOne({.lengthMs = 10000, .limit = kMillion});
    ASSERT_EQ(ticks.size(), 511u);
    EXPECT_EQ(ticks.back().timeMs, 3000);
    EXPECT_EQ(ValueAtRelease(ticks), kMillion);
    EXPECT_LT(ticks[509].value, kMillion);
}

TEST(HeldPlusOneSchedule, EndsAtTheReleaseBeforeAnyTickOrAfterTheLast) {
    EXPECT_TRUE(HeldPlusOne({.lengthMs = 0.5, .limit = kMillion}).empty());
    EXPECT_EQ(ValueAtRelease(HeldPlusOne({.lengthMs = 0.5, .limit = kMillion})), 0);
    EXPECT_EQ(HeldPlusOne({.lengthMs = 1001.9, .limit = kMillion}).size(), 1u);
}

TEST(HeldPlusOneSchedule, ShowsWhatTheKeypadShowsOnTheVirtualClock) {
    RegisterCoreServices();
    CoreKeypad k;
    k.Open(Variant(int32_t{0}), Variant(int16_t{0}), Variant(0), Variant(kMillion));
    k.Key("Plus1").Down();
    for (const ScheduledTick& t : HeldPlusOne({.lengthMs = 10000, .limit = kMillion})) {
        k.platform.Clock().Advance(static_cast<int64_t>(t.timeMs) - k.platform.Clock().Now());
        ASSERT_EQ(KelvoEingabemaske::Kern::Von(*k.keypad).State().Wert, t.value)
            << "tick " << t.number;
    }
    EXPECT_FALSE(k.window->TimerChild()->StoredEnabled());
    EXPECT_EQ(k.Display(), "1000000");
    EXPECT_EQ(k.window->LabelNamed("Warnung")->StoredCaption(), "= max");
    EXPECT_EQ(ErrorReports(), 0) << LastErrorReport();
}

}  // namespace
}  // namespace kelvo::bench
