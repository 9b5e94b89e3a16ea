#include "common/Farben.h"
#include "common/Vorgang.h"
#include "control/Eingabemaske.h"

namespace kelvo {

void Eingabemaske::Wertkontrolle(const int16_t& Begrenzen) {
    Vorgang v("Wertkontrolle");
    if (v.Test([&] { return Ausgabe->BackColor() == farbe::kCyan; })) {
        v([&] { Ausgabe->SetBackColor(farbe::kGrau); });
    }
    if (z.Wert >= z.WertMax) {
        v([&] { Zaehlintervall->SetEnabled(false); });
        v([&] { z.ZaehlenPlus = kFalse; });
    }
    if (z.Wert <= z.WertMin) {
        v([&] { Zaehlintervall->SetEnabled(false); });
        v([&] { z.ZaehlenMinus = kFalse; });
    }
    if (Begrenzen != kFalse) {
        if (z.Wert > z.WertMax) {
            v([&] { z.Wert = z.WertMax; });
        }
        if (z.Wert < z.WertMin) {
            v([&] { z.Wert = z.WertMin; });
        }
        v([&] { UmStr(kTrue); });
    }
    // Each test that holds marks the display; where several hold, the later one stands.
    auto markiere = [&](const char* text, Colour farbe) {
        v([&] { Warnung->SetCaption(text); });
        v([&] { Warnung->SetVisible(true); });
        v([&] { Ausgabe->SetForeColor(farbe); });
        v([&] { Warnung->SetForeColor(farbe); });
    };
    if (z.Wert > z.WertMax) {
        markiere("> max", farbe::kRot);
    }
    if (z.Wert == z.WertMax) {
        markiere("= max", farbe::kGelb);
    }
    if (z.Wert < z.WertMin) {
        markiere("< min", farbe::kRot);
    }
    if (z.Wert == z.WertMin) {
        markiere("= min", farbe::kGelb);
    }
    v([&] { TastenAnzeigen(); });
}

}  // namespace kelvo
