#include <memory>
#include <string>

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

}  // namespace
}  // namespace kelvo::test
