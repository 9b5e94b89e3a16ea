#include <string>
#include <vector>

#include "control/Automation.h"
#include "support/Fehlernummer.h"
#include "support/Prueffeld.h"

namespace kelvo::test {
namespace {

class Automation : public Prueffeld {
  protected:
    void SetUp() override {
        Prueffeld::SetUp();
        Erzeuge();
        objekt = Pruefzugang::Automation(maske);
        objekt->SetEventSink([this](int32_t id) { ereignisse.push_back(id); });
    }

    Variant Rufe(int32_t id, Aufrufart art, std::vector<Variant> args = {}) {
        return objekt->Invoke(id, art, args);
    }

    std::shared_ptr<EingabemaskeAutomation> objekt;
    std::vector<int32_t> ereignisse;
};

TEST_F(Automation, JedesMitgliedHatSeineFesteIdAuchOhneGrossschreibung) {
    const std::vector<std::pair<std::string, int32_t>> faelle = {
        {"KommaZeichen", 0x60030002}, {"Rahmen", 0x60030003},       {"Variable", 0x68030001},
        {"Start", 0x68030000},        {"kommazeichen", 0x60030002}, {"START", 0x68030000},
    };
    for (const auto& [name, id] : faelle) {
        EXPECT_EQ(EingabemaskeAutomation::IdOfName(name), id) << name;
    }
    for (const std::string name : {"", "Wert", "Starts", "TasteOk_Click"}) {
        EXPECT_EQ(EingabemaskeAutomation::IdOfName(name), std::nullopt) << name;
    }
}

TEST_F(Automation, KommaZeichenNachIdInBeidenGebietsschemas) {
    EXPECT_EQ(Rufe(0x60030002, Aufrufart::Method), Variant(","));
    plattform.SetDecimalSeparator(".");
    EXPECT_EQ(Rufe(0x60030002, Aufrufart::Method), Variant("."));
    EXPECT_EQ(Rufe(0x60030002, Aufrufart::PropertyGet), Variant("."));
}

TEST_F(Automation, RahmenNachIdZeichnetMitDenUebergebenenEcken) {
    fenster->SurfaceOf()->Clear();
    std::vector<Variant> ecken = {Variant(int16_t{0}), Variant(int16_t{0}), Variant(3000.0f),
                                  Variant(int16_t{2000})};
    EXPECT_EQ(objekt->Invoke(0x60030003, Aufrufart::Method, ecken), Variant());
    const auto& zeichnung = fenster->SurfaceOf()->Drawing();
    ASSERT_FALSE(zeichnung.empty());
    EXPECT_EQ(zeichnung[0].x2, 3000.0f);
    EXPECT_EQ(ecken[3], Variant(int16_t{2000}));
    EXPECT_TRUE(Host().berichte.empty());
}

TEST_F(Automation, VariableNachIdSetztPerReferenzUndLiestZurueck) {
    auto feld = std::make_shared<WertFeld>("KTRVARIN");
    Rufe(0x68030001, Aufrufart::PropertyPutRef, {Variant(feld)});
    EXPECT_EQ(maske->Variable(), feld);
    EXPECT_EQ(Z().FarbeDisabled, kTrue);
    const Variant gelesen = Rufe(0x68030001, Aufrufart::PropertyGet);
    ASSERT_EQ(gelesen.Type(), VarType::Object);
    EXPECT_EQ(gelesen.AsObject(), feld);

    Rufe(0x68030001, Aufrufart::PropertyPutRef, {Variant(std::shared_ptr<Dispatch>())});
    EXPECT_EQ(Rufe(0x68030001, Aufrufart::PropertyGet).AsObject(), nullptr);
    Rufe(0x68030001, Aufrufart::PropertyPutRef, {Variant(feld)});
    Rufe(0x68030001, Aufrufart::PropertyPutRef, {Variant()});
    EXPECT_EQ(maske->Variable(), nullptr);
}

TEST_F(Automation, StartNachIdSetztUndLiest) {
    EXPECT_EQ(Rufe(0x68030000, Aufrufart::PropertyGet), Variant::Boolean(false));
    maske->SetVariable(std::make_shared<WertFeld>("Feld"));
    Rufe(0x68030000, Aufrufart::PropertyPut, {Variant::Boolean(true)});
    EXPECT_EQ(Rufe(0x68030000, Aufrufart::PropertyGet), Variant::Boolean(true));
    EXPECT_EQ(Z().Start, kTrue);
    Rufe(0x68030000, Aufrufart::PropertyPut, {Variant(int16_t{0})});
    EXPECT_EQ(Rufe(0x68030000, Aufrufart::PropertyGet), Variant::Boolean(false));
    EXPECT_EQ(maske->Variable(), nullptr);
}

TEST_F(Automation, MitgliederNachNamen) {
    auto feld = std::make_shared<WertFeld>("Feld");
    objekt->Put("variable", Variant(feld));
    EXPECT_EQ(objekt->Get("Variable").AsObject(), feld);
    objekt->Put("Start", Variant::Boolean(true));
    EXPECT_EQ(objekt->Get("Start"), Variant::Boolean(true));
    EXPECT_EQ(objekt->Call("KommaZeichen", {}), Variant(","));
    EXPECT_EQ(objekt->TypeName(), "Eingabemaske");
}

TEST_F(Automation, EreignisseKommenUnterIhrenIdsNachDemUebernehmen) {
    Oeffne(Variant(int32_t{5}), Variant(int16_t{0}), Variant(int32_t{0}), Variant(int32_t{99}));
    Tippe("7");
    Druecke("ok");
    EXPECT_EQ(ereignisse, (std::vector<int32_t>{2, 1}));
}

TEST_F(Automation, EscMeldetNurDasEnde) {
    Oeffne(Variant(int32_t{5}), Variant(int16_t{0}), Variant(int32_t{0}), Variant(int32_t{99}));
    Druecke("esc");
    EXPECT_EQ(ereignisse, (std::vector<int32_t>{1}));
}

TEST_F(Automation, EinFallengelassenerWrapperHoertKeineEreignisseMehr) {
    objekt.reset();
    Oeffne(Variant(int32_t{5}), Variant(int16_t{0}), Variant(int32_t{0}), Variant(int32_t{99}));
    Druecke("esc");
    EXPECT_TRUE(ereignisse.empty());
}

constexpr int32_t kFalscheArgumentzahl = 450;

struct Fehlaufruf {
    std::string wozu;
    int32_t id;
    Aufrufart art;
    std::vector<Variant> args;
    int32_t nummer;
};

TEST_F(Automation, FalscheAufrufeScheiternKlarUndAendernNichts) {
    const auto feld = std::make_shared<WertFeld>("KTRVARIN");
    const std::vector<Fehlaufruf> faelle = {
        {"unknown id", 0x60030004, Aufrufart::Method, {}, failure::kNoSuchMember},
        {"event id", 1, Aufrufart::Method, {}, failure::kNoSuchMember},
        {"KommaZeichen with an argument",
         0x60030002,
         Aufrufart::Method,
         {Variant(1.0)},
         kFalscheArgumentzahl},
        {"KommaZeichen put",
         0x60030002,
         Aufrufart::PropertyPut,
         {Variant(",")},
         kFalscheArgumentzahl},
        {"Rahmen with three",
         0x60030003,
         Aufrufart::Method,
         {Variant(), Variant(), Variant()},
         kFalscheArgumentzahl},
        {"Rahmen get", 0x60030003, Aufrufart::PropertyGet, {}, kFalscheArgumentzahl},
        {"Rahmen Y2 text",
         0x60030003,
         Aufrufart::Method,
         {Variant(), Variant(), Variant(), Variant("abc")},
         failure::kTypeMismatch},
        {"Rahmen Y2 too large",
         0x60030003,
         Aufrufart::Method,
         {Variant(), Variant(), Variant(), Variant(int32_t{40000})},
         failure::kOverflow},
        {"Variable by value",
         0x68030001,
         Aufrufart::PropertyPut,
         {Variant(feld)},
         kFalscheArgumentzahl},
        {"Variable put without", 0x68030001, Aufrufart::PropertyPutRef, {}, kFalscheArgumentzahl},
        {"Variable put with two",
         0x68030001,
         Aufrufart::PropertyPutRef,
         {Variant(feld), Variant(feld)},
         kFalscheArgumentzahl},
        {"Variable get with one",
         0x68030001,
         Aufrufart::PropertyGet,
         {Variant()},
         kFalscheArgumentzahl},
        {"Variable a number",
         0x68030001,
         Aufrufart::PropertyPutRef,
         {Variant(int16_t{1})},
         failure::kTypeMismatch},
        {"Variable a text",
         0x68030001,
         Aufrufart::PropertyPutRef,
         {Variant("Feld")},
         failure::kTypeMismatch},
        {"Start put without", 0x68030000, Aufrufart::PropertyPut, {}, kFalscheArgumentzahl},
        {"Start get with one",
         0x68030000,
         Aufrufart::PropertyGet,
         {Variant()},
         kFalscheArgumentzahl},
        {"Start by reference",
         0x68030000,
         Aufrufart::PropertyPutRef,
         {Variant::Boolean(true)},
         kFalscheArgumentzahl},
        {"Start a text",
         0x68030000,
         Aufrufart::PropertyPut,
         {Variant("ja")},
         failure::kTypeMismatch},
        {"Start Null",
         0x68030000,
         Aufrufart::PropertyPut,
         {Variant::Null()},
         failure::kInvalidNull},
        {"Start an object",
         0x68030000,
         Aufrufart::PropertyPut,
         {Variant(feld)},
         failure::kTypeMismatch},
    };
    for (auto f : faelle) {
        EXPECT_EQ(Fehlernummer([&] { objekt->Invoke(f.id, f.art, f.args); }), f.nummer) << f.wozu;
    }
    EXPECT_EQ(maske->Variable(), nullptr);
    EXPECT_FALSE(maske->Start());
    EXPECT_EQ(Z().FarbeDisabled, kFalse);
    EXPECT_TRUE(Host().berichte.empty());
}

TEST_F(Automation, FalscheNamenScheiternMit438) {
    EXPECT_EQ(Fehlernummer([&] { objekt->Get("Wert"); }), failure::kNoSuchMember);
    EXPECT_EQ(Fehlernummer([&] { objekt->Put("Wert", Variant()); }), failure::kNoSuchMember);
    EXPECT_EQ(Fehlernummer([&] { objekt->Call("Zeichne", {}); }), failure::kNoSuchMember);
    EXPECT_EQ(Fehlernummer([&] { objekt->Call("Start", {}); }), kFalscheArgumentzahl);
}

TEST_F(Automation, OhneKeypadGibtEsKeinObjekt) {
    EXPECT_EQ(Fehlernummer([] { EingabemaskeAutomation(nullptr); }), failure::kObjectNotSet);
}

}  // namespace
}  // namespace kelvo::test
