#include <memory>
#include <string>
#include <vector>

#include "control/Automation.h"
#include "control/KelvoEingabemaske.h"
#include "support/Ereignisse.h"
#include "support/Fehlernummer.h"
#include "support/Prueffeld.h"

// The keypad as a host has it: the public class, which stands for the keypad and hands every
// call on, on the in-memory back end with the test's services.
namespace kelvo::test {
namespace {

class OeffentlicheMaske : public Prueffeld {
  protected:
    void SetUp() override {
        Prueffeld::SetUp();
        fenster = plattform.CreateBackend();
        keypad = std::make_unique<KelvoEingabemaske>(fenster);
    }
    void TearDown() override {
        keypad.reset();
        Prueffeld::TearDown();
    }

    // A field of 12.34 held as a 32-bit integer with two decimals, between 0 and 999.
    std::shared_ptr<WertFeld> Feld(int32_t value = 1234) {
        auto f = std::make_shared<WertFeld>();
        f->Put("Value", value);
        f->Put("DecPoint", int16_t{2});
        f->Put("LimitMin", int32_t{0});
        f->Put("LimitMax", int32_t{999});
        return f;
    }
    void Oeffne(const std::shared_ptr<WertFeld>& f) {
        keypad->SetVariable(f);
        keypad->SetStart(true);
        fenster->Show();
    }

    std::unique_ptr<KelvoEingabemaske> keypad;
};

TEST_F(OeffentlicheMaske, OhneVollstaendigesFensterEntstehtKeineMaske) {
    EXPECT_EQ(Fehlernummer([] { KelvoEingabemaske kein(nullptr); }), failure::kInvalidCall);

    class OhneOk : public headless::HeadlessBackend {
      public:
        using HeadlessBackend::HeadlessBackend;
        std::shared_ptr<Button> CreateButton(const ChildDesign& d) override {
            return std::string(d.name) == "TasteOk" ? nullptr : HeadlessBackend::CreateButton(d);
        }
    };
    auto ohneOk = std::make_shared<OhneOk>(plattform);
    EXPECT_EQ(Fehlernummer([&] { KelvoEingabemaske halb(ohneOk); }), failure::kCannotCreate);
}

TEST_F(OeffentlicheMaske, EineEingabeVomBindenBisZuBeidenEreignissen) {
    const auto ereignisse = Mithoeren(*keypad);
    EXPECT_FALSE(keypad->Start());
    EXPECT_EQ(keypad->Variable(), nullptr);
    EXPECT_EQ(keypad->KommaZeichen(), ",");

    const auto f = Feld();
    Oeffne(f);
    EXPECT_TRUE(keypad->Start());
    EXPECT_EQ(keypad->Variable(), f);
    EXPECT_EQ(fenster->LabelNamed("Ausgabe")->StoredCaption(), "12,34");

    Tippe("56");
    Druecke("ok");
    EXPECT_EQ(f->Get("Value"), Variant(int32_t{5600}));
    EXPECT_EQ(*ereignisse, (std::vector<std::string>{"Aenderung:gebunden", "Fertig:frei"}));
    EXPECT_EQ(keypad->Variable(), nullptr);
    EXPECT_TRUE(Host().berichte.empty());
}

// The frame a host draws is the one the keypad itself draws for those corners.
TEST_F(OeffentlicheMaske, RahmenZeichnetWieDieMaskeSelbst) {
    const auto& zeichnung = fenster->SurfaceOf()->Drawing();
    auto zeichne = [&](auto&& rahmen) {
        const size_t vorher = zeichnung.size();
        Variant x1(int16_t{0}), y1(int16_t{0}), x2(int16_t{4125});
        int16_t y2 = 9325;
        rahmen(x1, y1, x2, y2);
        return std::vector<headless::DrawCommand>(zeichnung.begin() + vorher, zeichnung.end());
    };
    const auto oeffentlich = zeichne([&](auto&... ecken) { keypad->Rahmen(ecken...); });
    const auto selbst =
        zeichne([&](auto&... ecken) { Pruefzugang::Von(*keypad).Rahmen(ecken...); });
    EXPECT_FALSE(oeffentlich.empty());
    EXPECT_EQ(oeffentlich, selbst);
    EXPECT_TRUE(Host().berichte.empty());
}

// What a handler asks of the keypad while the operation that raised the event runs follows right
// after it: inside the handler nothing has changed yet.
TEST_F(OeffentlicheMaske, EinNeuerStartAusDemEreignisFolgtNachDemVorgang) {
    const auto erstes = Feld();
    const auto zweites = Feld(777);
    std::vector<std::string> imEreignis;
    keypad->OnEingabeFertig([&] {
        keypad->SetVariable(zweites);
        keypad->SetStart(true);
        imEreignis.push_back(keypad->Variable() ? "gebunden" : "frei");
    });
    Oeffne(erstes);
    Druecke("esc");
    EXPECT_EQ(imEreignis, std::vector<std::string>{"frei"});
    EXPECT_EQ(keypad->Variable(), zweites);
    EXPECT_TRUE(keypad->Start());
    EXPECT_EQ(fenster->LabelNamed("Ausgabe")->StoredCaption(), "7,77");
}

// The host drops its keypad from inside the first event: the commit still finishes and the
// second event still comes, and then the keypad is gone and its window answers nothing.
TEST_F(OeffentlicheMaske, DerHostLaesstSieImEreignisFallen) {
    const auto f = Feld();
    std::vector<std::string> ereignisse;
    keypad->OnEingabeAenderung([&] {
        ereignisse.push_back("Aenderung");
        keypad.reset();
    });
    keypad->OnEingabeFertig([&] { ereignisse.push_back("Fertig"); });
    Oeffne(f);
    Tippe("7");
    Druecke("ok");
    EXPECT_EQ(keypad, nullptr);
    EXPECT_EQ(ereignisse, (std::vector<std::string>{"Aenderung", "Fertig"}));
    EXPECT_EQ(f->Get("Value"), Variant(int32_t{700}));
    Druecke("8");
    Druecke("ok");
    EXPECT_EQ(f->Get("Value"), Variant(int32_t{700}));
    EXPECT_EQ(ereignisse.size(), 2u);
}

// The late-bound object is made anew on each call, with an event sink of its own, and it keeps
// the keypad alive after the host let go of it.
TEST_F(OeffentlicheMaske, JedesAutomationsobjektHoertFuerSichUndHaeltDieMaske) {
    const auto eins = keypad->Automation();
    const auto zwei = keypad->Automation();
    ASSERT_NE(eins, zwei);
    std::vector<int32_t> ids;
    eins->SetEventSink([&](int32_t id) { ids.push_back(id); });

    Oeffne(Feld());
    keypad.reset();
    EXPECT_EQ(eins->Get("Start"), Variant::Boolean(true));
    Tippe("7");
    Druecke("ok");
    EXPECT_EQ(ids, (std::vector<int32_t>{dispid::kEingabeAenderung, dispid::kEingabeFertig}));
    EXPECT_EQ(zwei->Get("Variable"), Variant(std::shared_ptr<Dispatch>{}));
}

// The module state is the thread's, shared by its keypads, until the host starts it afresh.
TEST_F(OeffentlicheMaske, ZuruecksetzenLaesstDieDiensteNeuEntstehen) {
    ASSERT_EQ(Host().parameterErstellt, 1);
    KelvoEingabemaske zweite(plattform.CreateBackend());
    EXPECT_EQ(Host().parameterErstellt, 1);
    KelvoEingabemaske::MGlobalZuruecksetzen();
    KelvoEingabemaske dritte(plattform.CreateBackend());
    EXPECT_EQ(Host().parameterErstellt, 2);
}

}  // namespace
}  // namespace kelvo::test
