#include <algorithm>

#include "Treiber.h"

namespace kelvo::test {
namespace {

// Long enough beside the test's own waits that a slow machine does not blur what it shows.
constexpr int kIntervall = 40;
constexpr int kGeduld = 10000;

TEST_P(Konformitaet, DerZeitgeberTicktNurEingeschaltetUndMitIntervall) {
    Erzeuge();
    Timer& zeitgeber = Zeitgeber();
    // The timer runs from creation on; what it did so far does not count.
    zeitgeber.SetEnabled(false);
    zeitgeber.SetInterval(kIntervall);
    ticks = 0;
    treiber->Vergehe(5 * kIntervall);
    EXPECT_EQ(ticks, 0) << "disabled";

    zeitgeber.SetEnabled(true);
    EXPECT_TRUE(treiber->Bis([this] { return ticks >= 3; }, kGeduld)) << "enabled";

    zeitgeber.SetEnabled(false);
    treiber->Abwarten();
    const int bisher = ticks;
    treiber->Vergehe(5 * kIntervall);
    EXPECT_EQ(ticks, bisher) << "disabled again";

    zeitgeber.SetInterval(0);
    zeitgeber.SetEnabled(true);
    treiber->Vergehe(5 * kIntervall);
    EXPECT_EQ(ticks, bisher) << "enabled with interval 0";
}

// A timer never ticks early, so one set afresh again and again before its interval is out never
// ticks; once left alone, it does. A machine so busy that it stalls for a whole interval between
// two settings spoils a try, and the next try begins.
TEST_P(Konformitaet, DasIntervallSetzenStartetDenZeitgeberNeu) {
    Erzeuge();
    constexpr int kLang = 500;
    constexpr int kSchritt = 100;
    Timer& zeitgeber = Zeitgeber();
    zeitgeber.SetEnabled(false);
    zeitgeber.SetInterval(kLang);
    zeitgeber.SetEnabled(true);

    bool ungestoert = false;
    for (int versuch = 0; versuch < 5 && !ungestoert; ++versuch) {
        zeitgeber.SetInterval(kLang);
        ticks = 0;
        int64_t laengsterAbstand = 0;
        for (int i = 0; i < 10; ++i) {
            laengsterAbstand = std::max(laengsterAbstand, treiber->Vergehe(kSchritt));
            zeitgeber.SetInterval(kLang);
        }
        ungestoert = laengsterAbstand < kLang;
        if (ungestoert) {
            EXPECT_EQ(ticks, 0);
        }
    }
    EXPECT_TRUE(ungestoert) << "every try stalled for a whole interval";

    EXPECT_TRUE(treiber->Bis([this] { return ticks >= 1; }, kGeduld));
}

}  // namespace
}  // namespace kelvo::test
