#include <memory>
#include <string>
#include <vector>

#include "support/Prueffeld.h"

namespace kelvo::test {
namespace {

class Bindung : public Prueffeld {
  protected:
    void SetUp() override {
        Prueffeld::SetUp();
        Erzeuge();
    }
    void Binde(const std::string& typ) { maske->SetVariable(std::make_shared<WertFeld>(typ)); }
};

TEST_F(Bindung, VorDerErstenAktivierungIstStartFalschUndNichtsGebunden) {
    EXPECT_FALSE(maske->Start());
    EXPECT_EQ(maske->Variable(), nullptr);
    EXPECT_EQ(Z().FarbeDisabled, kFalse);
}

TEST_F(Bindung, DerZustandIstNachDerErzeugungNull) {
    const Zustand& z = maske->State();
    EXPECT_EQ(z.Variable, nullptr);
    for (int16_t feld :
         {z.Start, z.ZaehlenPlus, z.ZaehlenMinus, z.Angezeigt, z.Gesperrt, z.FarbeDisabled}) {
        EXPECT_EQ(feld, kFalse);
    }
    for (double feld : {z.Schrittfaktor, z.AlterWert, z.Wert, z.WertMax, z.WertMin}) {
        EXPECT_EQ(feld, 0);
    }
    EXPECT_EQ(z.OkZaehler, 0);
    EXPECT_EQ(z.MaxStellen, 0);
    EXPECT_EQ(z.Anzeigetext, "");
    EXPECT_EQ(z.Zahlenformat, "");
}

TEST_F(Bindung, DerGetGibtDasGebundeneObjektZurueck) {
    auto feld = std::make_shared<WertFeld>("Feld");
    maske->SetVariable(feld);
    EXPECT_EQ(maske->Variable(), feld);
    EXPECT_TRUE(Host().berichte.empty());
}

struct Typ {
    std::string name;
    bool farbeDisabled;
};

TEST_F(Bindung, NurDieHostfeldtypenInBeliebigerSchreibungSetzenFarbeDisabled) {
    const std::vector<Typ> faelle = {
        {"KTRVAROUT", true}, {"KTRVARIN", true},   {"ktrvarin", true},   {"KtrVarOut", true},
        {"Feld", false},     {"KTRVARINX", false}, {" KTRVARIN", false}, {"", false},
    };
    for (const auto& f : faelle) {
        MGlobalZuruecksetzen();
        Erzeuge();
        Binde(f.name);
        EXPECT_EQ(Z().FarbeDisabled, ToBoolean16(f.farbeDisabled)) << '"' << f.name << '"';
    }
}

TEST_F(Bindung, FarbeDisabledBleibtWahrNachEinemAnderenObjektOderKeinem) {
    Binde("ktrvarin");
    EXPECT_EQ(Z().FarbeDisabled, kTrue);
    Binde("Feld");
    EXPECT_EQ(Z().FarbeDisabled, kTrue);
    maske->SetVariable(nullptr);
    EXPECT_EQ(Z().FarbeDisabled, kTrue);
    EXPECT_EQ(maske->Variable(), nullptr);
}

TEST_F(Bindung, KeinObjektLoestDieBindungUndLaesstFarbeDisabledFalsch) {
    auto feld = std::make_shared<WertFeld>("Feld");
    std::weak_ptr<WertFeld> beobachter = feld;
    maske->SetVariable(feld);
    feld.reset();
    EXPECT_FALSE(beobachter.expired());
    maske->SetVariable(nullptr);
    EXPECT_EQ(maske->Variable(), nullptr);
    EXPECT_TRUE(beobachter.expired());
    EXPECT_EQ(Z().FarbeDisabled, kFalse);
    EXPECT_TRUE(Host().berichte.empty());
}

// A host object whose type information cannot be read.
struct OhneTypname : WertFeld {
    std::string TypeName() const override { throw Failure(failure::kNoSuchMember, "Host"); }
};

TEST_F(Bindung, EinUnlesbarerTypnameWirdGemeldetUndSetztFarbeDisabled) {
    auto feld = std::make_shared<OhneTypname>();
    maske->SetVariable(feld);
    EXPECT_EQ(maske->Variable(), feld);
    EXPECT_EQ(Z().FarbeDisabled, kTrue);
    ASSERT_EQ(Host().berichte.size(), 1u);
    EXPECT_EQ(Host().berichte[0].nummer, failure::kNoSuchMember);
    EXPECT_EQ(Host().berichte[0].quelle, "Host");
    EXPECT_EQ(Host().berichte[0].text, "###U:### ###B:false### ###F:0###Variable");
}

class KommaZeichen : public Prueffeld {};

// A window whose regional settings cannot be read once `kaputt` is set.
class OhneGebietsschema : public headless::HeadlessBackend, public NumberLocale {
  public:
    using HeadlessBackend::HeadlessBackend;
    NumberLocale& Locale() override { return kaputt ? *this : HeadlessBackend::Locale(); }
    std::string DecimalSeparator() const override {
        throw Failure(failure::kInvalidCall, "Gebietsschema");
    }
    bool kaputt = false;
};

TEST_F(KommaZeichen, IstLeerWennDasGebietsschemaScheitert) {
    auto ohne = std::make_shared<OhneGebietsschema>(plattform);
    maske = Eingabemaske::Create(ohne);
    ohne->kaputt = true;
    Host().berichte.clear();
    EXPECT_EQ(maske->KommaZeichen(), "");
    ASSERT_EQ(Host().berichte.size(), 1u);
    EXPECT_EQ(Host().berichte[0].quelle, "Gebietsschema");
    EXPECT_EQ(Host().berichte[0].text, "###U:### ###B:false### ###F:0###KommaZeichen");
}

TEST_F(KommaZeichen, IstDasZeichenDesGebietsschemas) {
    for (const std::string zeichen : {",", "."}) {
        plattform.SetDecimalSeparator(zeichen);
        Erzeuge();
        EXPECT_EQ(maske->KommaZeichen(), zeichen);
    }
    EXPECT_TRUE(Host().berichte.empty());
}

TEST_F(KommaZeichen, EinMehrbytigesZeichenKommtGanz) {
    plattform.SetDecimalSeparator("\u066B");
    Erzeuge();
    EXPECT_EQ(maske->KommaZeichen(), "\u066B");
}

TEST_F(KommaZeichen, WirdJedesMalNeuErfragt) {
    Erzeuge();
    EXPECT_EQ(maske->KommaZeichen(), ",");
    plattform.SetDecimalSeparator(".");
    EXPECT_EQ(maske->KommaZeichen(), ".");
}

}  // namespace
}  // namespace kelvo::test
