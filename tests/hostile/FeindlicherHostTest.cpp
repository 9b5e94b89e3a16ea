#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "Fronts.h"
#include "HostileHost.h"

// The hostile host on a few fixed seeds, bounded by steps. Longer runs go by hand through
// kelvo_hostile.
namespace kelvo::hostile {
namespace {

constexpr long kSchritte = 2000;

class FeindlicherHost : public ::testing::TestWithParam<std::tuple<std::string, uint64_t>> {};

TEST_P(FeindlicherHost, KeineRegelBrichtUndDieMaskeWirdInRueckrufenGeloescht) {
    const auto schirm = MakeScreen(std::get<0>(GetParam()));
    HostileHost host(*schirm, std::get<1>(GetParam()), KELVO_ASSETS_DIR);

    EXPECT_EQ(host.Play(kSchritte), std::vector<std::string>{});
    EXPECT_GT(host.DeletedInCallbacks(), 0);
}

INSTANTIATE_TEST_SUITE_P(FesteSaaten, FeindlicherHost,
                         ::testing::Combine(::testing::ValuesIn(FrontEnds()),
                                            ::testing::Values(1, 2, 3, 4)),
                         [](const auto& info) {
                             return std::get<0>(info.param) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace kelvo::hostile
