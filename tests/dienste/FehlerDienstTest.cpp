#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dienste/ProtokollFehlerDienst.h"
#include "platform/Failure.h"

namespace kelvo {
namespace {

TEST(ProtokollFehlerDienst, SchreibtJedenBerichtMitSeinemTextInEineZeile) {
    std::vector<std::string> zeilen;
    ProtokollFehlerDienst dienst([&](const std::string& z) { zeilen.push_back(z); });
    std::vector<Variant> bericht = {Variant(91.0), Variant("Object variable not set"),
                                    Variant("KelvoEingabemaske"), Variant("###U:###TasteOk_Click"),
                                    Variant::Boolean(true)};

    dienst.Call("ErrMessage", bericht);
    dienst.Call("CloseMe", {});

    EXPECT_EQ(zeilen,
              std::vector<std::string>{"KelvoEingabemaske: error 91 (Object variable not set) from "
                                       "KelvoEingabemaske: ###U:###TasteOk_Click"});
    try {
        dienst.Call("ErrMessage", {});
        ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.Number(), failure::kNoSuchMember);
    }
}

}  // namespace
}  // namespace kelvo
