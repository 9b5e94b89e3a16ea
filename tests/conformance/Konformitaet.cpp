#include "Treiber.h"

#include "common/MGlobal.h"
#include "control/WertFeld.h"
#include "support/Dienste.h"
#include "support/Pruefzugang.h"

namespace kelvo::test {

namespace {

const char* const kTasten[] = {"Taste0", "Taste1",  "Taste2",   "Taste3",     "Taste4",   "Taste5",
                               "Taste6", "Taste7",  "Taste8",   "Taste9",     "Plus1",    "Minus1",
                               "ESC",    "TasteOk", "TasteDel", "TastePunkt", "TastePlMi"};

}  // namespace

std::string FabrikName(const ::testing::TestParamInfo<Fabrik>& info) {
    return info.param.name;
}

void Konformitaet::SetUp() {
    Neu();
    MGlobalZuruecksetzen();
    treiber = GetParam().mach();
}

void Konformitaet::TearDown() {
    treiber.reset();
    MGlobalZuruecksetzen();
}

void Konformitaet::Erzeuge(int aufloesung, bool hoeren) {
    // A keypad of its own, as on a fresh user-interface thread that reads its parameters anew.
    treiber->Beende();
    MGlobalZuruecksetzen();
    log.clear();
    ticks = 0;
    Aktuell().parameter["parameter<.aufloesung>"] = Variant(std::to_string(aufloesung));
    treiber->Erzeuge([this, hoeren](Eingabemaske& neu) {
        maske = &neu;
        if (!hoeren) {
            return;
        }
        for (const char* name : kTasten) {
            Hoere(name);
        }
        Zeitgeber().SetHandler([this] { ++ticks; });
    });
    treiber->Abwarten();
}

void Konformitaet::Oeffne() {
    auto feld = std::make_shared<WertFeld>("KTRVAROUT");
    feld->Put("Value", Variant(int32_t{0}));
    feld->Put("DecPoint", Variant(int16_t{0}));
    feld->Put("LimitMin", Variant(0));
    feld->Put("LimitMax", Variant(999));
    treiber->Oeffne(feld);
    treiber->Abwarten();
    log.clear();
}

Button& Konformitaet::Knopf(const std::string& name) {
    return Pruefzugang::Knopf(*maske, name);
}

Control& Konformitaet::Kind(const std::string& name) {
    return Pruefzugang::Kind(*maske, name);
}

Timer& Konformitaet::Zeitgeber() {
    return Pruefzugang::Zeitgeber(*maske);
}

Punkt Konformitaet::Mitte(const std::string& name) {
    const Control& kind = Kind(name);
    return {kind.Left() + kind.Width() / 2, kind.Top() + kind.Height() / 2};
}

void Konformitaet::Tippe(const std::string& name) {
    const Punkt p = Mitte(name);
    treiber->Druecke(p);
    treiber->Lasse(p);
    treiber->Abwarten();
}

void Konformitaet::Hoere(const std::string& name, const std::string& beendeBei) {
    auto melde = [this, name, beendeBei](const std::string& was, const std::string& zusatz = "") {
        log.push_back(name + " " + was + zusatz);
        if (was == beendeBei) {
            treiber->Beende();
        }
    };
    auto taste = [melde](const char* was) {
        return [melde, was](int16_t code, int16_t) { melde(was, " " + std::to_string(code)); };
    };
    Knopf(name).SetHandlers({.mouseDown = [melde] { melde("down"); },
                             .mouseUp = [melde] { melde("up"); },
                             .click = [melde] { melde("click"); },
                             .lostFocus = [melde] { melde("lostFocus"); },
                             .keyDown = taste("keyDown"),
                             .keyUp = taste("keyUp")});
}

}  // namespace kelvo::test
