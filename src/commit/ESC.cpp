#include "common/Farben.h"
#include "common/Vorgang.h"
#include "control/Eingabemaske.h"

namespace kelvo {

void Eingabemaske::ESC_MouseDown() {
    // ESC stays enabled after the end of an entry, so a double tap reaches it with the entry
    // already over: a second end would tell the host to move on once more. A keypad opened without
    // a field still runs an entry, and ESC is its operator's only way out of it.
    if (!eingabeLaeuft_) {
        return;
    }
    eingabeLaeuft_ = false;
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
