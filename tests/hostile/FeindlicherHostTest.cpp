#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "Fronts.h"
#include "HostileHost.h"

// The hostile host on a few fixed seeds, bounded by steps. Longer runs go by hand through
// kelvo_hostile.
namespace kelvo::hostile {
namespace {

struct Saat {
    uint64_t saat;
    long schritte;
};

void PrintTo(const Saat& saat, std::ostream* os) {
    *os << "seed " << saat.saat << ", " << saat.schritte << " steps";
}

// Seed 4002 ended inside Qt at its step 3110, where a slot deleted a keypad under a resting
// finger while Qt still delivered the other finger's press.
constexpr Saat kSaaten[] = {{1, 2000}, {2, 2000}, {3, 2000}, {4, 2000}, {4002, 3200}};

class FeindlicherHost : public ::testing::TestWithParam<std::tuple<std::string, Saat>> {};

TEST_P(FeindlicherHost, KeineRegelBrichtUndDieMaskeWirdInRueckrufenGeloescht) {
    const auto schirm = MakeScreen(std::get<0>(GetParam()));
    const Saat saat = std::get<1>(GetParam());
    HostileHost host(*schirm, saat.saat, KELVO_ASSETS_DIR);

    EXPECT_EQ(host.Play(saat.schritte), std::vector<std::string>{});
    EXPECT_GT(host.DeletedInCallbacks(), 0);
}

INSTANTIATE_TEST_SUITE_P(FesteSaaten, FeindlicherHost,
                         ::testing::Combine(::testing::ValuesIn(FrontEnds()),
                                            ::testing::ValuesIn(kSaaten)),
                         [](const auto& info) {
                             return std::get<0>(info.param) + "_" +
                                    std::to_string(std::get<1>(info.param).saat);
                         });

}  // namespace
}  // namespace kelvo::hostile
