#include <string>
#include <vector>

#include "common/Aufloesung.h"
#include "common/Layout.h"
#include "platform/Failure.h"
#include "support/Berichte.h"
#include "support/Prueffeld.h"

namespace kelvo::test {
namespace {

using headless::Access;

class Aufloesung : public Prueffeld {
  protected:
    void Breite(Variant wert) { Host().parameter["parameter<.aufloesung>"] = std::move(wert); }
    void Hole() {
        auto plattformFenster = plattform.CreateBackend();
        HoleAufloesung(kDesignBreite, *plattformFenster);
    }
    std::vector<std::string> Namen() const { return Vorgaenge(Aktuell().berichte); }
    // A keypad created afresh for this width, and one of its children.
    const headless::HeadlessControl& KindBei(int16_t breite, const char* name) {
        MGlobalZuruecksetzen();
        Breite(Variant(breite));
        Erzeuge();
        const auto* kind = fenster->Child(name);
        if (!kind) {
            throw std::runtime_error(std::string("no child ") + name);
        }
        return *kind;
    }
};

struct Breitenfall {
    const char* fall;
    Variant parameter;
    int16_t aufloesung;
    const char* text;
    float faktorX;
    float faktorY;
};

TEST_F(Aufloesung, DerParameterWaehltDieBreiteUndDieFaktoren) {
    const std::vector<Breitenfall> faelle = {
        {"800", Variant(int16_t{800}), 800, "800", 0.625f, 0.5859375f},
        {"1024", Variant(int32_t{1024}), 1024, "1024", 0.8f, 0.75f},
        {"1280", Variant(1280.0), 1280, "1280", 1, 1},
        {"text in the locale", Variant("1024"), 1024, "1024", 0.8f, 0.75f},
        {"half to even", Variant(1024.5), 1024, "1024", 0.8f, 0.75f},
        {"above the design", Variant(int16_t{1600}), 1280, "1280", 1, 1},
        {"below the smallest", Variant(int16_t{640}), 1280, "1280", 1, 1},
        {"no parameter", Variant(), 1280, "1280", 1, 1},
        {"between 1024 and 1280", Variant(int16_t{1152}), 1024, "1024", 0.8f, 0.75f},
        {"just below 1280", Variant(int16_t{1279}), 1024, "1024", 0.8f, 0.75f},
        {"just below 1024", Variant(int16_t{1023}), 800, "800", 0.625f, 0.5859375f},
        {"just above 800", Variant(int16_t{801}), 800, "800", 0.625f, 0.5859375f},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        MGlobalZuruecksetzen();
        Breite(f.parameter);
        Hole();
        const auto& m = MGlobal();
        EXPECT_EQ(m.Aufloesung, f.aufloesung);
        EXPECT_EQ(m.AufloesungText, f.text);
        EXPECT_EQ(m.FaktorX, f.faktorX);
        EXPECT_EQ(m.FaktorY, f.faktorY);
    }
    EXPECT_TRUE(Host().berichte.empty());
}

TEST_F(Aufloesung, FaktorXIstEinSingle) {
    Breite(Variant(int16_t{1024}));
    Hole();
    EXPECT_DOUBLE_EQ(static_cast<double>(MGlobal().FaktorX), 0.800000011920929);
}

TEST_F(Aufloesung, EinUnlesbarerParameterBehaeltDieVorigeBreite) {
    Host().parameterFehler.insert("parameter<.aufloesung>");
    Hole();
    EXPECT_EQ(MGlobal().Aufloesung, 1280);
    EXPECT_EQ(MGlobal().AufloesungText, "1280");
    EXPECT_EQ(Namen(), std::vector<std::string>{"HoleAufloesung"});

    Host().parameterFehler.clear();
    Breite(Variant(int16_t{800}));
    Hole();
    Host().parameterFehler.insert("parameter<.aufloesung>");
    Hole();
    EXPECT_EQ(MGlobal().Aufloesung, 800);
    EXPECT_EQ(MGlobal().FaktorY, 0.5859375f);
}

TEST_F(Aufloesung, EinUnverwandelbarerParameterScheitertMitUeberlauf) {
    Breite(Variant(int32_t{40000}));
    Hole();
    ASSERT_EQ(Host().berichte.size(), 1u);
    EXPECT_EQ(Host().berichte[0].nummer, failure::kOverflow);
    EXPECT_EQ(MGlobal().Aufloesung, 1280);
}

TEST_F(Aufloesung, TwipsProPixelKommenVomBildschirm) {
    plattform.SetTwipsPerPixel(12, 9);
    Hole();
    EXPECT_EQ(MGlobal().TwipX, 12);
    EXPECT_EQ(MGlobal().TwipY, 9);
}

TEST_F(Aufloesung, ArabischIstJedeZahlUngleichNull) {
    Host().parameter["Ch-1.param_client<.arabisch>"] = Variant(int16_t{1});
    Hole();
    EXPECT_EQ(MGlobal().Arabisch, kTrue);
    Host().parameter["Ch-1.param_client<.arabisch>"] = Variant(0.0);
    Hole();
    EXPECT_EQ(MGlobal().Arabisch, kFalse);
    Host().parameter["Ch-1.param_client<.arabisch>"] = Variant(int16_t{-1});
    Hole();
    Host().parameterFehler.insert("Ch-1.param_client<.arabisch>");
    Hole();
    EXPECT_EQ(MGlobal().Arabisch, kTrue);
    EXPECT_EQ(Namen(), std::vector<std::string>{"HoleAufloesung"});
}

// Geometry after creation, in twips: left, top, width, height.
struct Lage {
    float left, top, width, height;
};

struct Lagefall {
    int16_t breite;
    const char* kind;
    Lage lage;
};

TEST_F(Aufloesung, ErzeugungSkaliertAufGanzePixel) {
    const std::vector<Lagefall> faelle = {
        {800, "Taste2", {960, 1470, 690, 645}},     {1024, "Taste2", {1230, 1890, 900, 840}},
        {1280, "Taste2", {1540, 2520, 1125, 1125}}, {800, "Ausgabe", {105, 105, 2400, 435}},
        {1024, "Ausgabe", {135, 135, 3060, 555}},   {1280, "Ausgabe", {180, 180, 3840, 750}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.breite) + " " + f.kind);
        const auto& kind = KindBei(f.breite, f.kind);
        EXPECT_EQ(kind.StoredLeft(), f.lage.left);
        EXPECT_EQ(kind.StoredTop(), f.lage.top);
        EXPECT_EQ(kind.StoredWidth(), f.lage.width);
        EXPECT_EQ(kind.StoredHeight(), f.lage.height);
    }
    EXPECT_TRUE(Host().berichte.empty());
}

struct Schriftfall {
    int16_t breite;
    const char* kind;  // designed at the size in the comment
    float punkte;
};

TEST_F(Aufloesung, SchriftenWerdenGanzePunkteUndNieKleinerAlsAcht) {
    const std::vector<Schriftfall> faelle = {
        {800, "Taste1", 8},       // 13.5: 7.91 raised to the minimum
        {800, "Ausgabe", 15},     // 26.25
        {800, "TastePunkt", 14},  // 24
        {800, "TastePlMi", 10},   // 18
        {1024, "Taste1", 10},     // 13.5
        {1024, "Plus1", 10},      // 14.25
        {1024, "TastePlMi", 13},  // 18
        {1024, "Warnung", 18},    // 24
        {1024, "Ausgabe", 19},    // 26.25
        {1024, "ESC", 8},         // 8.25
        {1280, "Minus1", 14},     // 13.5: half to even
        {1280, "Taste0", 14},     // 14.25
        {1280, "Ausgabe", 26},    // 26.25
        {1280, "TasteOk", 8},     // 8.25
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.breite) + " " + f.kind);
        EXPECT_EQ(KindBei(f.breite, f.kind).StoredFontSize(), f.punkte);
    }
}

TEST_F(Aufloesung, EineBreiteZwischenDenStufenErhaeltDieTastatur) {
    Breite(Variant(int16_t{1152}));
    Erzeuge();
    const auto* taste = fenster->Child("Taste2");
    EXPECT_EQ(taste->StoredTop(), 1890);
    EXPECT_EQ(taste->StoredHeight(), 840);
    EXPECT_EQ(taste->StoredFontSize(), 10);
    EXPECT_EQ(fenster->SurfaceOf()->StoredWidth(), 3300);
    EXPECT_EQ(fenster->SurfaceOf()->StoredHeight(), 6990);
    EXPECT_EQ(headless::PicturePath(Knopf("TasteOk").StoredPicture()), "/hmi/Standard/OK_1024.gif");
}

// PosObjekt on its own, on a copy of Taste(2) after the resolution was taken at 1024.
class PosObjektEinzeln : public Aufloesung {
  protected:
    void SetUp() override {
        Aufloesung::SetUp();
        Breite(Variant(int16_t{1024}));
        fenster = plattform.CreateBackend();
        HoleAufloesung(kDesignBreite, *fenster);
    }
    std::shared_ptr<headless::HeadlessButton> Kopie(const char* name) {
        for (const auto& d : Entwurf()) {
            if (ChildName(d) == name) {
                return std::make_shared<headless::HeadlessButton>(d, *fenster);
            }
        }
        throw std::runtime_error(std::string("no design for ") + name);
    }
    void Pos(headless::HeadlessButton& knopf, bool schrift = true) {
        PosObjekt(knopf, ToBoolean16(schrift), kMinSchrift, kDesignBreite, kDesignTwip,
                  kDesignTwip);
    }
};

TEST_F(PosObjektEinzeln, EineScheiterndeLaengeBleibtUndDieAnderenWerdenSkaliert) {
    const std::vector<std::pair<const char*, Lage>> faelle = {
        {"Height", {1230, 1890, 900, 1125}},
        {"Left", {1540, 1890, 900, 840}},
        {"Top", {1230, 2520, 900, 840}},
        {"Width", {1230, 1890, 1125, 840}},
    };
    for (const auto& [laenge, lage] : faelle) {
        SCOPED_TRACE(laenge);
        Aktuell().berichte.clear();
        auto knopf = Kopie("Taste2");
        knopf->Injected().Fail(laenge, Access::Set, Failure(failure::kInvalidCall));
        Pos(*knopf);
        EXPECT_EQ(knopf->StoredLeft(), lage.left);
        EXPECT_EQ(knopf->StoredTop(), lage.top);
        EXPECT_EQ(knopf->StoredWidth(), lage.width);
        EXPECT_EQ(knopf->StoredHeight(), lage.height);
        EXPECT_EQ(knopf->StoredFontSize(), 10);
        EXPECT_EQ(Namen(), std::vector<std::string>{"PosObjekt"});
    }
}

TEST_F(PosObjektEinzeln, EineUnlesbareSchriftWirdZurKleinstenUndDieLageStimmt) {
    auto knopf = Kopie("Taste2");
    knopf->Injected().Fail("FontSize", Access::Get, Failure(failure::kInvalidCall));
    Pos(*knopf);
    EXPECT_EQ(knopf->StoredFontSize(), kMinSchrift);
    EXPECT_EQ(knopf->StoredLeft(), 1230);
    EXPECT_EQ(knopf->StoredHeight(), 840);
    // The rounding and the scaling of the size each fail on their own.
    EXPECT_EQ(Host().berichte.size(), 2u);
}

TEST_F(PosObjektEinzeln, OhneSchriftanpassungBleibtDieSchrift) {
    auto knopf = Kopie("Taste2");
    knopf->Injected().Fail("FontSize", Access::Get, Failure(failure::kInvalidCall));
    knopf->Injected().Fail("FontSize", Access::Set, Failure(failure::kInvalidCall));
    Pos(*knopf, false);
    EXPECT_EQ(knopf->StoredFontSize(), 13.5f);
    EXPECT_EQ(knopf->StoredTop(), 1890);
    EXPECT_TRUE(Host().berichte.empty());
}

TEST_F(PosObjektEinzeln, AndereTwipsProPixelRastenAufIhrePixel) {
    plattform.SetTwipsPerPixel(12, 12);
    HoleAufloesung(kDesignBreite, *fenster);
    auto knopf = Kopie("Taste2");
    Pos(*knopf);
    // KorrX = KorrY = 12 x 12 / 15 = 9.6; each length is 12 x floor(factor x length / 9.6).
    EXPECT_EQ(knopf->StoredLeft(), 12 * 128);
    EXPECT_EQ(knopf->StoredTop(), 12 * 196);
    EXPECT_EQ(knopf->StoredWidth(), 12 * 93);
    EXPECT_EQ(knopf->StoredHeight(), 12 * 87);
}

TEST_F(PosObjektEinzeln, KeinBildschirmmassLaesstDieLageUnveraendert) {
    plattform.SetTwipsPerPixel(0, 0);
    HoleAufloesung(kDesignBreite, *fenster);
    auto knopf = Kopie("Taste2");
    Pos(*knopf);
    EXPECT_EQ(knopf->StoredLeft(), 1540);
    EXPECT_EQ(knopf->StoredHeight(), 1125);
    EXPECT_EQ(knopf->StoredFontSize(), 10);
    EXPECT_EQ(Host().berichte.size(), 4u);
}

}  // namespace
}  // namespace kelvo::test
