#include <gtest/gtest.h>

#include "HostileHost.h"
#include "WidgetScreen.h"

// The hostile host on a few fixed seeds, bounded by steps. Longer runs go by hand through
// kelvo_hostile.
namespace kelvo::hostile {
namespace {

constexpr long kSchritte = 2000;

class FeindlicherHost : public ::testing::TestWithParam<uint64_t> {};

TEST_P(FeindlicherHost, KeineRegelBrichtUndDieMaskeWirdInRueckrufenGeloescht) {
    WidgetScreen schirm;
    HostileHost host(schirm, GetParam(), KELVO_ASSETS_DIR);

    EXPECT_EQ(host.Play(kSchritte), std::vector<std::string>{});
    EXPECT_GT(host.DeletedInCallbacks(), 0);
}

INSTANTIATE_TEST_SUITE_P(FesteSaaten, FeindlicherHost, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace kelvo::hostile
