#include <memory>

#include "control/Automation.h"
#include "support/Prueffeld.h"

namespace kelvo::test {
namespace {

// Set when the handler that a host replaces from inside itself is destroyed; read without touching
// that handler, whose captures must still be alive while it runs.
bool handlerWeg = false;
bool weg = false;

struct Waechter {
    ~Waechter() { handlerWeg = true; }
};

class Wiedereintritt : public Prueffeld {
  protected:
    void SetUp() override {
        Prueffeld::SetUp();
        handlerWeg = false;
        weg = true;
    }
};

TEST_F(Wiedereintritt, EinEreignisempfaengerDarSichImEreignisErsetzen) {
    Oeffne(Variant(int32_t{5}), Variant(int16_t{0}), Variant(int32_t{0}), Variant(int32_t{99}));
    auto objekt = Pruefzugang::Automation(maske);
    int neu = 0;
    objekt->SetEventSink([objekt = objekt.get(), &neu, w = std::make_shared<Waechter>()](int32_t) {
        objekt->SetEventSink([&neu](int32_t) { ++neu; });
        weg = handlerWeg;
    });
    Druecke("esc");
    EXPECT_FALSE(weg);
    EXPECT_TRUE(handlerWeg);
    EXPECT_EQ(neu, 0);
}

TEST_F(Wiedereintritt, EinFeldDarfSeinenSchreibhoererImHoerenErsetzen) {
    auto feld = std::make_shared<WertFeld>();
    int neu = 0;
    feld->OnWrite([feld = feld.get(), &neu, w = std::make_shared<Waechter>()](const std::string&,
                                                                              const Variant&) {
        feld->OnWrite([&neu](const std::string&, const Variant&) { ++neu; });
        weg = handlerWeg;
    });
    feld->Put("Value", Variant(1.0));
    EXPECT_FALSE(weg);
    EXPECT_TRUE(handlerWeg);
    feld->Put("Value", Variant(2.0));
    EXPECT_EQ(neu, 1);
    EXPECT_EQ(feld->Get("Value"), Variant(2.0));
}

}  // namespace
}  // namespace kelvo::test
