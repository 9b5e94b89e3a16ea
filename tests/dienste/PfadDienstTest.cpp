#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Ablage.h"
#include "dienste/VerzeichnisPfadDienst.h"
#include "platform/Failure.h"

namespace kelvo {
namespace {

// Refused as every escape is: failure 5 from the path service.
void ErwarteVerweigert(VerzeichnisPfadDienst& pfade, const std::string& name) {
    try {
        const std::string pfad = pfade.HolePfad(name);
        ADD_FAILURE() << name << " gave " << pfad;
    } catch (const Failure& f) {
        EXPECT_EQ(f.Number(), failure::kInvalidCall) << name;
        EXPECT_EQ(f.Source(), "PfadDienst") << name;
    }
}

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
        ErwarteVerweigert(pfade, name);
    }
}

// A picture directory with links in it, beside a directory of secrets.
class PfadDienstMitLinks : public ::testing::Test {
  protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        fs::create_directories(Bilder() / "Standard");
        fs::create_directories(Bilder() / "Alt");
        fs::create_directories(ablage.Pfad() / "geheim");
        std::ofstream(Bilder() / "Standard" / "OK_1024.gif") << "GIF89a";
        std::ofstream(Bilder() / "Alt" / "ESC_1024.gif") << "GIF89a";
        std::ofstream(ablage.Pfad() / "geheim" / "secret.txt") << "secret";
        fs::create_directory_symlink("../Alt", Bilder() / "Standard" / "link_in");
        fs::create_symlink("OK_1024.gif", Bilder() / "Standard" / "OK_800.gif");
        fs::create_directory_symlink(ablage.Pfad() / "geheim", Bilder() / "Standard" / "link_out");
        fs::create_directory_symlink("../geheim", Bilder() / "link_up");
        fs::create_directory_symlink("../nirgends", Bilder() / "kaputt");
        fs::create_directory_symlink("/etc", Bilder() / "etc");
        fs::create_symlink(ablage.Pfad() / "geheim" / "secret.txt", Bilder() / "secret.gif");
        fs::create_symlink("schleife", Bilder() / "schleife");
        // The base itself reached through a link: links are compared resolved on both sides.
        fs::create_directory_symlink(Bilder(), ablage.Pfad() / "bilder_link");
    }
    std::filesystem::path Bilder() const { return ablage.Pfad() / "bilder"; }
    std::string Echt(const std::filesystem::path& p) const {
        return std::filesystem::canonical(p).generic_string();
    }

    test::Ablage ablage;
};

TEST_F(PfadDienstMitLinks, LinksDieImVerzeichnisBleibenGelten) {
    struct Fall {
        std::filesystem::path basis;
        const char* name;
        std::filesystem::path ziel;
    };
    const auto ok = Bilder() / "Standard" / "OK_1024.gif";
    for (const Fall& f :
         {Fall{Bilder(), "Standard\\OK_1024.gif", ok}, Fall{Bilder(), "Standard\\OK_800.gif", ok},
          Fall{Bilder(), "Standard\\link_in\\ESC_1024.gif", Bilder() / "Alt" / "ESC_1024.gif"},
          Fall{ablage.Pfad() / "bilder_link", "Standard\\OK_800.gif", ok}}) {
        SCOPED_TRACE(f.name);
        VerzeichnisPfadDienst pfade(f.basis);
        EXPECT_EQ(pfade.HolePfad(f.name), Echt(f.ziel));
    }
    // A picture that is not there is the keypad's to report, not the path service's.
    EXPECT_EQ(VerzeichnisPfadDienst(Bilder()).HolePfad("Standard\\link_in\\fehlt.gif"),
              Echt(Bilder() / "Alt") + "/fehlt.gif");
}

TEST_F(PfadDienstMitLinks, LinksAusDemVerzeichnisHinausWerdenVerweigert) {
    VerzeichnisPfadDienst pfade(Bilder());
    for (const std::string name :
         {"Standard\\link_out\\secret.txt", "link_up\\secret.txt", "etc\\passwd", "etc",
          "secret.gif", "Standard\\link_out\\neu.gif", "schleife", "kaputt\\OK.gif", "kaputt"}) {
        ErwarteVerweigert(pfade, name);
    }
}

// Every keypad of a process asks for the same pictures: a path resolved once is answered from
// memory, by any path service of the same directory, without the file system.
TEST_F(PfadDienstMitLinks, EinAufgeloesterPfadKommtAusDemSpeicher) {
    const std::string ok = Echt(Bilder() / "Standard" / "OK_1024.gif");
    EXPECT_EQ(VerzeichnisPfadDienst(Bilder()).HolePfad("Standard\\OK_800.gif"), ok);
    std::filesystem::rename(Bilder(), ablage.Pfad() / "weg");
    EXPECT_EQ(VerzeichnisPfadDienst(Bilder()).HolePfad("Standard/OK_800.gif"), ok);
    // Names are still checked before the store is asked.
    VerzeichnisPfadDienst pfade(Bilder());
    ErwarteVerweigert(pfade, "Standard\\..\\..\\weg\\Standard\\OK_800.gif");
    // Another directory has paths of its own.
    const auto weg = ablage.Pfad() / "weg";
    EXPECT_EQ(VerzeichnisPfadDienst(weg).HolePfad("Standard\\OK_800.gif"),
              Echt(weg / "Standard" / "OK_1024.gif"));
}

// What is refused, and a picture not there yet, is worked out again: a link put there later
// cannot lead out through a path kept from before.
TEST_F(PfadDienstMitLinks, VerweigertesUndFehlendesWirdNichtBehalten) {
    VerzeichnisPfadDienst pfade(Bilder());
    EXPECT_EQ(pfade.HolePfad("Standard\\neu.gif"), Echt(Bilder() / "Standard") + "/neu.gif");
    std::filesystem::create_symlink(ablage.Pfad() / "geheim" / "secret.txt",
                                    Bilder() / "Standard" / "neu.gif");
    ErwarteVerweigert(pfade, "Standard\\neu.gif");

    ErwarteVerweigert(pfade, "Standard\\link_out\\secret.txt");
    std::filesystem::remove(Bilder() / "Standard" / "link_out");
    std::filesystem::create_directory_symlink("../Alt", Bilder() / "Standard" / "link_out");
    EXPECT_EQ(pfade.HolePfad("Standard\\link_out\\ESC_1024.gif"),
              Echt(Bilder() / "Alt" / "ESC_1024.gif"));
}

}  // namespace
}  // namespace kelvo
