#include <gtest/gtest.h>

#include <fstream>

#include "Ablage.h"
#include "dienste/TabellenParameterDienst.h"
#include "platform/Failure.h"

namespace kelvo {
namespace {

TEST(TabellenParameterDienst, LiestNameGleichWertZeilen) {
    test::Ablage ablage;
    const auto datei = ablage.Pfad() / "parameter.txt";
    std::ofstream(datei) << "# screen\n"
                            "parameter<.aufloesung> = 1024\n"
                            "\n"
                            "Ch1.T_zyk_linie<.mw_keineeing>=True\r\n"
                            "kaputt\n"
                            "leer=\n";

    TabellenParameterDienst dienst(TabellenParameterDienst::LiesDatei(datei));

    EXPECT_EQ(dienst.HoleParameter("parameter<.aufloesung>"), Variant("1024"));
    EXPECT_EQ(dienst.HoleParameter("Ch1.T_zyk_linie<.mw_keineeing>"), Variant("True"));
    EXPECT_EQ(dienst.HoleParameter("leer"), Variant(""));
    EXPECT_TRUE(dienst.HoleParameter("kaputt").IsEmpty());
    EXPECT_TRUE(dienst.HoleParameter("parameter<.fph_vor>").IsEmpty());
}

TEST(TabellenParameterDienst, EineFehlendeDateiScheitert) {
    try {
        TabellenParameterDienst::LiesDatei("/nirgends/parameter.txt");
        ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.Number(), failure::kFileNotFound);
    }
}

}  // namespace
}  // namespace kelvo
