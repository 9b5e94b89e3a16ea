// The conformance cases on the in-memory back end, on its virtual clock.
#include <cmath>

#include "Treiber.h"
#include "headless/HeadlessBackend.h"
#include "headless/HeadlessPlatform.h"

namespace kelvo::test {
namespace {

class HeadlessTreiber : public Treiber {
  public:
    void Erzeuge(const std::function<void(Eingabemaske&)>& vorher) override {
        Beende();
        fenster_ = plattform_.CreateBackend();
        maske_ = Eingabemaske::Create(fenster_);
        vorher(*maske_);
        fenster_->Show();
    }
    void Oeffne(std::shared_ptr<Dispatch> feld) override {
        fenster_->Hide();
        maske_->SetVariable(std::move(feld));
        maske_->SetStartNachVorgang(true);
        fenster_->Show();
    }
    void Starte() override { maske_->SetStartNachVorgang(true); }
    // The host lets go of the keypad and its window, which may go at once, from within the
    // delivery of the input under way.
    void Beende() override {
        maske_.reset();
        fenster_.reset();
    }
    bool Beendet() const override { return !maske_; }

    void Druecke(Punkt p) override {
        if (fenster_) {
            fenster_->Press(p.x, p.y);
        }
    }
    // Only where the finger comes up counts.
    void Bewege(Punkt) override {}
    void Lasse(Punkt p) override {
        if (fenster_) {
            fenster_->Release(p.x, p.y);
        }
    }
    // The digits' and Escape's virtual-key codes are their character codes.
    void TasteRunter(char taste) override {
        if (fenster_) {
            fenster_->KeyDown(static_cast<int16_t>(taste));
        }
    }
    void TasteHoch(char taste) override {
        if (fenster_) {
            fenster_->KeyUp(static_cast<int16_t>(taste));
        }
    }

    void Abwarten() override {}
    int64_t Vergehe(int ms) override {
        plattform_.Clock().Advance(ms);
        return ms;
    }
    bool Bis(const std::function<bool()>& bedingung, int hoechstensMs) override {
        for (int ms = 0; !bedingung(); ++ms) {
            if (ms >= hoechstensMs) {
                return false;
            }
            plattform_.Clock().Advance(1);
        }
        return true;
    }

    uint64_t Aenderungen() const override { return fenster_ ? fenster_->ChildWrites() : 0; }

  private:
    headless::HeadlessPlatform plattform_;
    std::shared_ptr<headless::HeadlessBackend> fenster_;
    std::shared_ptr<Eingabemaske> maske_;
};

INSTANTIATE_TEST_SUITE_P(Headless, Konformitaet,
                         ::testing::Values(Fabrik{
                             "Speicher", [] { return std::make_unique<HeadlessTreiber>(); }}),
                         FabrikName);

}  // namespace
}  // namespace kelvo::test
