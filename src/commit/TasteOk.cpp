#include "common/Farben.h"
#include "common/Vorgang.h"
#include "control/Eingabemaske.h"
#include "platform/Arithmetic.h"
#include "platform/Conversions.h"
#include "platform/ValueTypes.h"

namespace kelvo {

void Eingabemaske::TasteOk_Click() {
    // OK stays enabled after a commit, so the second tap of a double tap arrives with no field
    // bound: it has nothing to commit and must not announce a change or an end once more.
    if (!z.Variable) {
        return;
    }
    if (NichtsEingegeben()) {
        ESC_MouseDown();
        return;
    }
    Vorgang v("TasteOk_Click");
    v([&] { Zaehlintervall->SetEnabled(false); });
    v([&] { Wertkontrolle(kFalse); });
    if (v.Test([&] {
            const Colour farbe = Ausgabe->ForeColor();
            return farbe == farbe::kSchwarz || farbe == farbe::kGelb || z.OkZaehler == 2;
        })) {
        eingabeLaeuft_ = false;
        const bool geaendert = ohneAltwert_ || z.Wert != z.AlterWert;
        if (geaendert) {
            v([&] { FeldSetzen("ForeColor", Variant(farbe::kDunkelgruen)); });
        }
        v([&] {
            FeldSetzen(z.FarbeDisabled == kFalse ? "BackColor" : "BackColorDisabled",
                       Variant(farbe::kGrau));
        });
        // The host hears of a change only once it is in the field: a write that failed or a
        // type that takes none leaves the field as it was, and the entry ends with its end alone.
        bool geschrieben = false;
        v([&] { geschrieben = Zurueckschreiben(); });
        if (geaendert && geschrieben) {
            v([&] { Ausloesen(beiAenderung_); });
        }
        v([&] { z.Variable.reset(); });
        v([&] { z.Angezeigt = kFalse; });
        v([&] { Ausloesen(beiFertig_); });
    } else {
        if (z.OkZaehler == 1) {
            v([&] { Wertkontrolle(kTrue); });
        }
        v([&] { z.OkZaehler = NarrowToByte(z.OkZaehler + 1); });
    }
}

// An entry without an old value has a value only once the operator's keys put a number in its
// display, which it opened empty.
bool Eingabemaske::NichtsEingegeben() const {
    const std::string& text = z.Anzeigetext;
    return ohneAltwert_ && (text.empty() || text == "-");
}

// Writes the edited value into the bound field in the field's own type, and tells whether it did.
bool Eingabemaske::Zurueckschreiben() {
    const std::string sep = Dezimaltrenner();
    const ValueType& typ = ValueTypeOf(Feld("Value").Type());
    if (!typ.fromNumber) {
        return false;
    }
    const double zahl = typ.scalesByDecPoint ? Multiply(z.Wert, Power(10, DecPoint())) : z.Wert;
    FeldSetzen("Value", typ.fromNumber(zahl, sep));
    return true;
}

void Eingabemaske::TasteOk_LostFocus() {
    Vorgang v("TasteOk_LostFocus");
    if (z.Start != kFalse && z.Gesperrt == kFalse && z.Angezeigt != kFalse) {
        v([&] { TasteOk->SetFocus(); });
    }
}

}  // namespace kelvo
