#include <gtest/gtest.h>

#include "QtPrueffeld.h"
#include "dienste/HostDienste.h"

namespace kelvo {
namespace {

// The design timer ticks once before the first activation; its failing reads of the unbound
// field are reported.
using HostDienste = test::QtPrueffeld;
TEST_F(HostDienste, DieBerichteDerMaskeLandenMitIhremTextImProtokoll) {
    Erzeuge();

    ASSERT_TRUE(test::Warte([&] { return !berichte->empty(); }));
    EXPECT_EQ(berichte->front().rfind("KelvoEingabemaske: error 91 (", 0), 0u) << berichte->front();
    EXPECT_NE(berichte->front().find("###TastenAnzeigen"), std::string::npos) << berichte->front();
}

}  // namespace
}  // namespace kelvo
