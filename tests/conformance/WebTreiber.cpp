// The conformance cases on the <kelvo-eingabemaske> element in Chromium, through the browser's
// own input: the mouse, a touch screen and the keyboard, sent by the DevTools protocol at the
// page's pixel under the point, into the element's listeners and its painted keypad. This program
// is a module of the page, and the element makes its keypads in it, so the cases reach the core as
// on every other back end. What the keypad shows is seen in the frames the element paints.
//
// The driver's half in the page (WebTreiber.mjs) makes the elements, has the runner outside the
// page (web/test/conformance.mjs) send each input, and waits until the page has handled it; the
// program sleeps meanwhile (Asyncify), so that the page's own events and timers run.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>

#include "JsWerte.h"
#include "Tastenfeld.h"
#include "Treiber.h"
#include "support/Pruefzugang.h"

namespace kelvo::test {
namespace {

using emscripten::val;

class WebTreiber;
// The driver whose keypad the page is making.
WebTreiber* entstehend = nullptr;

class WebTreiber : public Treiber {
  public:
    explicit WebTreiber(bool touch) : seite_(val::global("kelvoTreiber")) {
        seite_.call<void>("neu", touch);
    }
    ~WebTreiber() override { Beende(); }
    WebTreiber(const WebTreiber&) = delete;
    WebTreiber& operator=(const WebTreiber&) = delete;

    void Erzeuge(const std::function<void(Eingabemaske&)>& vorher) override {
        Beende();
        maske_ = nullptr;
        vorher_ = &vorher;
        entstehend = this;
        Pruefe(seite_.call<val>("erzeuge").await());
        entstehend = nullptr;
        vorher_ = nullptr;
        if (maske_ == nullptr) {
            ADD_FAILURE() << "the element made no keypad in this program";
        }
    }
    // The element made its keypad: the test has it before the element shows it.
    void Gemacht(web::Tastenfeld& tastenfeld) {
        maske_ = &Pruefzugang::Von(tastenfeld.Maske());
        const ScreenMetrics& bildschirm = maske_->Platform().Screen();
        twipsX_ = bildschirm.TwipsPerPixelX();
        twipsY_ = bildschirm.TwipsPerPixelY();
        (*vorher_)(*maske_);
    }
    // The host hands the element a field object of the field's members and opens the entry.
    void Oeffne(std::shared_ptr<Dispatch> feld) override {
        val werte = val::object();
        for (const char* member : {"Value", "DecPoint", "LimitMin", "LimitMax", "BackColor",
                                   "BackColorDisabled", "ForeColor"}) {
            werte.set(member, web::NachJs(feld->Get(member)));
        }
        seite_.call<void>("oeffne", werte);
    }
    void Starte() override { seite_.call<void>("starte"); }
    // The host takes the element out of its page, which ends the keypad at once.
    void Beende() override { seite_.call<void>("beende"); }
    bool Beendet() const override { return !seite_.call<bool>("steht"); }

    void Druecke(Punkt p) override { Zeiger("druecke", p); }
    void Bewege(Punkt p) override { Zeiger("bewege", p); }
    void Lasse(Punkt p) override { Zeiger("lasse", p); }
    void TasteRunter(char taste) override { Taste("runter", taste); }
    void TasteHoch(char taste) override { Taste("hoch", taste); }

    void Abwarten() override { Pruefe(seite_.call<val>("abwarten").await()); }
    int64_t Vergehe(int ms) override {
        return std::llround(seite_.call<val>("vergehe", ms).await().as<double>());
    }
    bool Bis(const std::function<bool()>& bedingung, int hoechstensMs) override {
        const double anfang = seite_.call<double>("jetzt");
        while (!bedingung()) {
            if (seite_.call<double>("jetzt") - anfang >= hoechstensMs) {
                return false;
            }
            Vergehe(1);
        }
        return true;
    }

    uint64_t Aenderungen() const override {
        return static_cast<uint64_t>(seite_.call<double>("bilder"));
    }

  private:
    // The page's answer: empty, or what went wrong on the way.
    static void Pruefe(const val& antwort) {
        const auto fehler = antwort.as<std::string>();
        if (!fehler.empty()) {
            ADD_FAILURE() << fehler;
        }
    }
    // At the keypad's pixel under the point, as the keypad's screen converts them; the page adds
    // where the keypad stands.
    void Zeiger(const char* art, Punkt p) {
        Pruefe(seite_
                   .call<val>("zeiger", std::string(art),
                              static_cast<int>(std::floor(p.x / twipsX_)),
                              static_cast<int>(std::floor(p.y / twipsY_)))
                   .await());
    }
    void Taste(const char* art, char taste) {
        Pruefe(seite_.call<val>("taste", std::string(art), std::string(1, taste)).await());
    }

    val seite_;
    Eingabemaske* maske_ = nullptr;
    const std::function<void(Eingabemaske&)>* vorher_ = nullptr;
    // Kept for input that comes after the keypad is gone.
    float twipsX_ = 15;
    float twipsY_ = 15;
};

void TastenfeldGemacht(web::Tastenfeld& tastenfeld) {
    if (entstehend != nullptr) {
        entstehend->Gemacht(tastenfeld);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Web, Konformitaet,
    ::testing::Values(Fabrik{"Maus", [] { return std::make_unique<WebTreiber>(false); }},
                      Fabrik{"Touch", [] { return std::make_unique<WebTreiber>(true); }}),
    FabrikName);

}  // namespace
}  // namespace kelvo::test

EMSCRIPTEN_BINDINGS(kelvo_konformitaet) {
    emscripten::function("tastenfeldGemacht", &kelvo::test::TastenfeldGemacht);
}
