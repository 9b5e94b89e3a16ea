#include "common/Farben.h"
#include "common/Vorgang.h"
#include "control/Eingabemaske.h"
#include "platform/Arithmetic.h"

namespace kelvo {

void Eingabemaske::TastePlMi_MouseDown() {
    Vorgang v("TastePlMi_MouseDown");
    std::string& text = z.Anzeigetext;
    v([&] { z.Wert = Multiply(z.Wert, -1); });
    if (v.Test([&] { return Ausgabe->BackColor() == farbe::kCyan; })) {
        v([&] { Ausgabe->SetBackColor(farbe::kGrau); });
    }
    if (!text.empty() && text.front() == '-') {
        v([&] { text.erase(0, 1); });
    } else {
        v([&] { text = "-" + text; });
    }
    if (text.empty() || text == "-") {
        v([&] { z.Wert = 0; });
    }
    v([&] { Ausgabe->SetCaption(text); });
    v([&] { z.OkZaehler = 0; });
    v([&] { Wertkontrolle(kFalse); });
}

}  // namespace kelvo
