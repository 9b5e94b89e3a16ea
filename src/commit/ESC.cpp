#include "common/Farben.h"
#include "common/Vorgang.h"
#include "control/Eingabemaske.h"

namespace kelvo {

void Eingabemaske::ESC_MouseDown() {
    Vorgang v("ESC_MouseDown");
    v([&] { Zaehlintervall->SetEnabled(false); });
    v([&] {
        FeldSetzen(z.FarbeDisabled == kFalse ? "BackColor" : "BackColorDisabled",
                   Variant(farbe::kGrau));
    });
    v([&] { z.Angezeigt = kFalse; });
    v([&] { z.Variable.reset(); });
    v([&] { Ausloesen(beiFertig_); });
}

}  // namespace kelvo
