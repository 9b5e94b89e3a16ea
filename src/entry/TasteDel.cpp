#include "common/Farben.h"
#include "common/Vorgang.h"
#include "control/Eingabemaske.h"
#include "entry/Anzeigetext.h"

namespace kelvo {

void Eingabemaske::TasteDel_MouseDown() {
    Vorgang v("TasteDel_MouseDown");
    std::string& text = z.Anzeigetext;
    if (v.Test([&] { return Ausgabe->BackColor() == farbe::kCyan; })) {
        v([&] { Ausgabe->SetBackColor(farbe::kGrau); });
    }
    // A zero that the keys put before a separator goes with it.
    if (v.Test([&] {
            const std::string komma = KommaZeichen();
            return text == "0" + komma || text == "-0" + komma;
        })) {
        v([&] { OhneLetztes(text); });
    }
    if (!text.empty()) {
        v([&] { OhneLetztes(text); });
    }
    v([&] { Warnung->SetVisible(false); });
    v([&] { Ausgabe->SetForeColor(farbe::kSchwarz); });
    v([&] { UmVal(); });
    v([&] { TastenAnzeigen(); });
    v([&] { z.OkZaehler = 0; });
}

}  // namespace kelvo
