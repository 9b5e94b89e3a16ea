#include "common/Farben.h"
#include "common/Vorgang.h"
#include "control/Eingabemaske.h"
#include "entry/Anzeigetext.h"

namespace kelvo {

namespace {
// The digit argument that stands for the separator key.
constexpr int16_t kKomma = -2;
}  // namespace

void Eingabemaske::Taste_MouseDown(int16_t Index) {
    Vorgang v("Taste_MouseDown");
    v([&] { Tasten0bis9(Index); });
}

void Eingabemaske::TastePunkt_MouseDown() {
    Vorgang v("TastePunkt_MouseDown");
    v([&] { Tasten0bis9(kKomma); });
}

void Eingabemaske::Tasten0bis9(const int16_t& Ziffer) {
    Vorgang v("Tasten0bis9");
    std::string& text = z.Anzeigetext;
    auto leer = [&] { return text.empty() || text == "-"; };

    v([&] { Warnung->SetVisible(false); });
    v([&] { Ausgabe->SetForeColor(farbe::kSchwarz); });
    if (v.Test([&] { return Ausgabe->BackColor() == farbe::kCyan; })) {
        v([&] { Ausgabe->SetBackColor(farbe::kGrau); });
        v([&] { text.clear(); });
    }
    // Both halves of each test are evaluated, so an unreadable DecPoint fails the whole test.
    if (v.Test([&] {
            const bool komma = Ziffer == kKomma;
            const bool nachkomma = DecPoint() > 0;
            return komma && nachkomma;
        })) {
        if (leer()) {
            v([&] { text += "0" + KommaZeichen(); });
        } else {
            v([&] { text += KommaZeichen(); });
        }
    }
    if (Ziffer != kKomma) {
        if (v.Test([&] {
                const bool erste = Ziffer == 0 && leer();
                const bool nachkomma = DecPoint() > 0;
                return erste && nachkomma;
            })) {
            v([&] { text += "0" + KommaZeichen(); });
        } else {
            if (v.Test([&] {
                    const bool null = text == "0" || text == "-0";
                    const bool ganz = DecPoint() == 0;
                    return null && ganz;
                })) {
                v([&] { OhneLetztes(text); });
            }
            v([&] { text += static_cast<char>('0' + Ziffer); });
        }
    }
    if (v.Test([&] {
            const bool ohneKomma = text.find(KommaZeichen()) == std::string::npos;
            const bool nachkomma = DecPoint() > 0;
            const size_t laenge = text.size();
            const bool minus = !text.empty() && text.front() == '-';
            const bool voll =
                (laenge == z.MaxStellen + 1u && minus) || (laenge == z.MaxStellen && !minus);
            return ohneKomma && nachkomma && voll;
        })) {
        v([&] { text += KommaZeichen(); });
    }
    v([&] { UmVal(); });
    v([&] { TastenAnzeigen(); });
    v([&] { z.OkZaehler = 0; });
}

}  // namespace kelvo
