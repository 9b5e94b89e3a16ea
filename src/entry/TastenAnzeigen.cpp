#include "common/Farben.h"
#include "common/Vorgang.h"
#include "control/Eingabemaske.h"
#include "platform/Arithmetic.h"

namespace kelvo {

namespace {

// Position of the separator counted from 1, or 0 when the text has none.
long Position(const std::string& text, const std::string& komma) {
    const auto p = text.find(komma);
    return p == std::string::npos ? 0 : static_cast<long>(p) + 1;
}

}  // namespace

void Eingabemaske::TastenAnzeigen() {
    Vorgang v("TastenAnzeigen");
    const std::string& text = z.Anzeigetext;

    if (z.WertMax <= 0 && z.WertMin < 0 && z.Wert > 0) {
        v([&] { z.Wert = -z.Wert; });
        v([&] { UmStr(kTrue); });
    }
    if (z.Gesperrt != kFalse) {
        return;
    }
    if (z.Wert >= z.WertMax) {
        v([&] { Plus1->SetEnabled(false); });
    } else {
        v([&] { Plus1->SetEnabled(true); });
    }
    if (z.Wert <= z.WertMin) {
        v([&] { Minus1->SetEnabled(false); });
    } else {
        v([&] { Minus1->SetEnabled(true); });
    }
    if (z.Wert < z.WertMax && z.Wert > z.WertMin) {
        v([&] { Warnung->SetVisible(false); });
        v([&] { Ausgabe->SetForeColor(farbe::kSchwarz); });
    }
    v([&] { Ausgabe->SetCaption(text); });
    if (v.Test([&] {
            const bool komma = Position(text, KommaZeichen()) > 0;
            const bool ganz = DecPoint() == 0;
            return komma || ganz;
        })) {
        v([&] { TastePunkt->SetEnabled(false); });
    } else {
        v([&] { TastePunkt->SetEnabled(true); });
    }
    if (text.empty()) {
        v([&] { TasteDel->SetEnabled(false); });
    } else {
        v([&] { TasteDel->SetEnabled(true); });
    }
    if (z.WertMin < 0 && z.WertMax > 0) {
        v([&] { TastePlMi->SetEnabled(true); });
    } else {
        v([&] { TastePlMi->SetEnabled(false); });
    }

    uint8_t Nachkomma = 0;
    uint8_t Stellen = 0;
    v([&] { Stellen = NarrowToByte(static_cast<double>(text.size())); });
    if (!text.empty() && text.front() == '-') {
        v([&] { Stellen = NarrowToByte(Stellen - 1.0); });
    }
    if (v.Test([&] {
            const bool komma = Position(text, KommaZeichen()) > 0;
            const bool nachkomma = DecPoint() > 0;
            return komma && nachkomma;
        })) {
        v([&] {
            Nachkomma =
                NarrowToByte(static_cast<double>(text.size()) - Position(text, KommaZeichen()));
        });
        v([&] { Stellen = NarrowToByte(static_cast<double>(Stellen) - Nachkomma - 1); });
    }

    bool nullFrei = true;
    // Arguments are all evaluated, unlike the operands of &&: every rule is worked out and
    // asks the field for DecPoint each time it names it, so an unreadable one fails the test.
    auto alle = [](auto... bedingungen) { return (... && bedingungen); };
    if (v.Test([&] {
            const bool beruehrt = Ausgabe->BackColor() != farbe::kCyan;
            const bool alleNachkomma = alle(DecPoint() > 0, Nachkomma >= DecPoint());
            const bool ganzVoll = alle(DecPoint() == 0, Stellen >= z.MaxStellen);
            const bool beideVoll = alle(Nachkomma >= DecPoint(), Stellen >= z.MaxStellen);
            const bool ohneKomma =
                alle(Nachkomma == 0, Stellen >= z.MaxStellen, DecPoint() > 0,
                     text.empty() || text.substr(text.size() - 1) != KommaZeichen());
            return alle(beruehrt, alleNachkomma || ganzVoll || beideVoll || ohneKomma);
        })) {
        for (const auto& taste : Taste) {
            v([&] { taste->SetEnabled(false); });
        }
        v([&] { nullFrei = false; });
    } else {
        for (const auto& taste : Taste) {
            v([&] { taste->SetEnabled(true); });
        }
        v([&] { nullFrei = true; });
    }
    if (v.Test([&] {
            const bool null = text == "0" || text == "-0";
            const bool ganz = DecPoint() == 0;
            return null && ganz;
        })) {
        v([&] { nullFrei = false; });
    }
    v([&] { Taste[0]->SetEnabled(nullFrei); });
}

}  // namespace kelvo
