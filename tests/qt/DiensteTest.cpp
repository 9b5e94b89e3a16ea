#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "QtPrueffeld.h"
#include "dienste/HostDienste.h"
#include "platform/Failure.h"

namespace kelvo {
namespace {

TEST(VerzeichnisPfadDienst, LoestBildnamenUnterDemVerzeichnisAuf) {
    VerzeichnisPfadDienst pfade("/hmi/bilder");

    EXPECT_EQ(pfade.HolePfad("Standard\\OK_1024.gif"), "/hmi/bilder/Standard/OK_1024.gif");
    EXPECT_EQ(pfade.HolePfad("Standard/./ESC_800.gif"), "/hmi/bilder/Standard/ESC_800.gif");
    EXPECT_EQ(pfade.HolePfad("Standard\\a..b.gif"), "/hmi/bilder/Standard/a..b.gif");
}

TEST(VerzeichnisPfadDienst, VerweigertNamenDieAusDemVerzeichnisFuehrenOderAbsolutSind) {
    VerzeichnisPfadDienst pfade("/hmi/bilder");
    for (const std::string name :
         {"..\\..\\etc\\passwd", "Standard\\..\\..\\geheim.gif", "..", "/etc/passwd",
          "\\etc\\passwd", "C:\\Windows\\win.ini", "c:boot.ini", "\\\\server\\share\\OK.gif", ""}) {
        try {
            const std::string pfad = pfade.HolePfad(name);
            ADD_FAILURE() << name << " gave " << pfad;
        } catch (const Failure& f) {
            EXPECT_EQ(f.Number(), failure::kInvalidCall) << name;
            EXPECT_EQ(f.Source(), "PfadDienst") << name;
        }
    }
}

TEST(TabellenParameterDienst, LiestNameGleichWertZeilen) {
    QTemporaryDir ablage;
    ASSERT_TRUE(ablage.isValid());
    const std::string datei = ablage.filePath("parameter.txt").toStdString();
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
