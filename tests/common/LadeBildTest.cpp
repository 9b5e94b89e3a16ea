#include <string>
#include <vector>

#include "common/LadeBild.h"
#include "platform/Failure.h"
#include "support/Prueffeld.h"

namespace kelvo::test {
namespace {

using headless::PicturePath;
using Texte = std::vector<std::string>;

class LadeBildTest : public Prueffeld {
  protected:
    void SetUp() override {
        Prueffeld::SetUp();
        fenster = plattform.CreateBackend();
    }
    PictureHandle Lade(const std::string& datei) { return LadeBild(datei, *fenster); }
};

TEST_F(LadeBildTest, DerNameWirdUeberDenPfaddienstGeladen) {
    const auto bild = Lade("Standard\\OK_1024.gif");
    EXPECT_EQ(PicturePath(bild), "/hmi/Standard/OK_1024.gif");
    EXPECT_TRUE(plattform.Messages().empty());
    EXPECT_EQ(Host().pfadAufrufe, 1);
}

TEST_F(LadeBildTest, EinFehlendesBildWirdMitSeinemPfadGemeldet) {
    plattform.FailPicture("/hmi/Standard/OK_1024.gif", Failure(failure::kFileNotFound));
    EXPECT_EQ(Lade("Standard\\OK_1024.gif"), nullptr);
    EXPECT_EQ(plattform.Messages(),
              Texte{"Picture '/hmi/Standard/OK_1024.gif' can not be loaded !"});
    EXPECT_EQ(Host().pfadAufrufe, 2);
    EXPECT_TRUE(Host().berichte.empty());
}

// A name the path service refuses is a missing picture too: ESC without its picture must not go
// unnoticed, so the operator is told the name the keypad asked for.
TEST_F(LadeBildTest, OhnePfadWirdDerNameGemeldet) {
    struct Fall {
        const char* fall;
        bool scheitert;
        bool nichtErstellbar;
    };
    size_t gezeigt = 0;
    for (const Fall& f : {Fall{"failing call", true, false}, Fall{"no service", false, true}}) {
        SCOPED_TRACE(f.fall);
        MGlobalZuruecksetzen();
        Host().pfadScheitert = f.scheitert;
        Host().pfadNichtErstellbar = f.nichtErstellbar;
        EXPECT_EQ(Lade("Standard\\ESC_800.gif"), nullptr);
        ASSERT_EQ(plattform.Messages().size(), ++gezeigt);
        EXPECT_EQ(plattform.Messages().back(),
                  "Picture 'Standard\\ESC_800.gif' can not be loaded !");
        EXPECT_TRUE(Host().berichte.empty());
    }
}

// A path service that names another directory at every call.
class WandernderPfad : public PfadDienst {
  public:
    std::string HolePfad(const std::string& datei) override {
        return "/disk" + std::to_string(++aufrufe) + "/" + datei;
    }
    int aufrufe = 0;
};

TEST_F(LadeBildTest, DieMeldungNenntDenZweitenPfad) {
    auto pfade = std::make_shared<WandernderPfad>();
    MGlobal().PfadObjekt = pfade;
    plattform.FailAllPictures(Failure(failure::kInvalidPicture));
    EXPECT_EQ(Lade("warn.bmp"), nullptr);
    EXPECT_EQ(plattform.Messages(), Texte{"Picture '/disk2/warn.bmp' can not be loaded !"});
    EXPECT_EQ(pfade->aufrufe, 2);
}

TEST_F(LadeBildTest, DerPfaddienstWirdEinmalErzeugtUndBehalten) {
    EXPECT_EQ(MGlobal().PfadObjekt, nullptr);
    Lade("a.gif");
    const auto dienst = MGlobal().PfadObjekt;
    ASSERT_NE(dienst, nullptr);
    plattform.FailAllPictures(Failure(failure::kFileNotFound));
    Lade("b.gif");
    EXPECT_EQ(MGlobal().PfadObjekt, dienst);
}

TEST_F(LadeBildTest, NachEinemGescheitertenErzeugenWirdEsBeimNaechstenMalVersucht) {
    Host().pfadNichtErstellbar = true;
    EXPECT_EQ(Lade("a.gif"), nullptr);
    Host().pfadNichtErstellbar = false;
    EXPECT_EQ(PicturePath(Lade("a.gif")), "/hmi/a.gif");
}

}  // namespace
}  // namespace kelvo::test
