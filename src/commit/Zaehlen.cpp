#include "common/Vorgang.h"
#include "control/Eingabemaske.h"

namespace kelvo {

// The two step keys are mirror images; only their name and their flag differ.
void Eingabemaske::ZaehlenBeginnen(const char* name, int16_t Zustand::*flagge) {
    Vorgang v(name);
    if (z.Anzeigetext == "-") {
        v([&] { z.Anzeigetext = "0"; });
    }
    v([&] { UmVal(); });
    v([&] { z.*flagge = kTrue; });
    v([&] { Zaehlintervall->SetInterval(1); });
    v([&] { z.Schrittfaktor = 1; });
    v([&] { Zaehlintervall->SetEnabled(true); });
    v([&] { z.OkZaehler = 0; });
}

void Eingabemaske::ZaehlenBeenden(const char* name, int16_t Zustand::*flagge) {
    Vorgang v(name);
    v([&] { z.*flagge = kFalse; });
    v([&] { Zaehlintervall->SetEnabled(false); });
}

void Eingabemaske::Plus1_MouseDown() {
    ZaehlenBeginnen("Plus1_MouseDown", &Zustand::ZaehlenPlus);
}
void Eingabemaske::Plus1_MouseUp() {
    ZaehlenBeenden("Plus1_MouseUp", &Zustand::ZaehlenPlus);
}
void Eingabemaske::Minus1_MouseDown() {
    ZaehlenBeginnen("Minus1_MouseDown", &Zustand::ZaehlenMinus);
}
void Eingabemaske::Minus1_MouseUp() {
    ZaehlenBeenden("Minus1_MouseUp", &Zustand::ZaehlenMinus);
}

}  // namespace kelvo
