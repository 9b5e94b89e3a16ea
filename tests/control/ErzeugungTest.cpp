#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/Fehlernummer.h"
#include "support/Prueffeld.h"

namespace kelvo::test {
namespace {

// A window whose back end cannot make one of the keypad's children.
class OhneKind : public headless::HeadlessBackend {
  public:
    OhneKind(headless::HeadlessPlatform& plattform, std::string name, bool werfen)
        : HeadlessBackend(plattform), name_(std::move(name)), werfen_(werfen) {}

    std::shared_ptr<Button> CreateButton(const ChildDesign& d) override {
        return Pruefe(d) ? HeadlessBackend::CreateButton(d) : nullptr;
    }
    std::shared_ptr<Timer> CreateTimer(const ChildDesign& d) override {
        return Pruefe(d) ? HeadlessBackend::CreateTimer(d) : nullptr;
    }

  private:
    bool Pruefe(const ChildDesign& d) const {
        if (d.name != name_) {
            return true;
        }
        if (werfen_) {
            throw Failure(failure::kOutOfMemory, "Fenster");
        }
        return false;
    }
    std::string name_;
    bool werfen_;
};

class Erzeugung : public Prueffeld {};

TEST_F(Erzeugung, EinKindDasDasFensterNichtMachenKannLaesstDieErzeugungScheitern) {
    for (const std::string name : {"TasteOk", "Zaehlintervall"}) {
        auto geworfen = std::make_shared<OhneKind>(plattform, name, true);
        EXPECT_EQ(Fehlernummer([&] { Eingabemaske::Create(geworfen); }), failure::kOutOfMemory)
            << name;
        auto leer = std::make_shared<OhneKind>(plattform, name, false);
        EXPECT_EQ(Fehlernummer([&] { Eingabemaske::Create(leer); }), failure::kCannotCreate)
            << name;
    }
}

// A preview's width lays out that keypad alone, left to right, without asking the host's parameter
// service for the width; the next keypad, and every activation, read the host's parameters again.
TEST_F(Erzeugung, EineEntwurfsbreiteGiltNurFuerIhreMaske) {
    Host().parameter["parameter<.aufloesung>"] = Variant("1280");
    Host().parameter["Ch-1.param_client<.arabisch>"] = Variant::Boolean(true);
    std::vector<std::string> gefragt;
    Host().beimParameter = [&gefragt](const std::string& name) -> std::optional<Variant> {
        gefragt.push_back(name);
        return std::nullopt;
    };
    const auto vorschau =
        Eingabemaske::Create(plattform.CreateBackend(), Optionen{.entwurfsbreite = 800});
    EXPECT_EQ(vorschau->Aufloesung(), 800);
    EXPECT_EQ(MGlobal().Arabisch, kFalse);
    EXPECT_EQ(gefragt, std::vector<std::string>{});

    Host().parameter["parameter<.fph_vor>"] = Variant::Boolean(true);
    Host().parameter["Ch1.T_zyk_linie<.mw_keineeing>"] = Variant::Boolean(true);
    vorschau->SetStartNachVorgang(true);
    EXPECT_NE(vorschau->State().Gesperrt, kFalse);

    const auto maske = Eingabemaske::Create(plattform.CreateBackend());
    EXPECT_EQ(maske->Aufloesung(), 1280);
    EXPECT_EQ(MGlobal().Arabisch, kTrue);
}

}  // namespace
}  // namespace kelvo::test
