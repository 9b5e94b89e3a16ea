#include <cmath>

#include "common/Farben.h"
#include "common/Vorgang.h"
#include "control/Eingabemaske.h"
#include "platform/Arithmetic.h"
#include "platform/Conversions.h"
#include "platform/Failure.h"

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

namespace {

// A value that is no number (a step by a field's DecPoint that is none makes one) lies within no
// limits. The other types' conversions refuse it with an overflow; the float types would take
// it, so it is refused for them the same way, and the field keeps its value.
double EineZahl(double wert) {
    if (std::isnan(wert)) {
        throw Failure(failure::kOverflow);
    }
    return wert;
}

}  // namespace

// Writes the edited value into the bound field in the field's own type, and tells whether it did.
// Only the two integer types carry the decimals as a power of ten.
bool Eingabemaske::Zurueckschreiben() {
    const std::string sep = Dezimaltrenner();
    const VarType typ = Feld("Value").Type();
    auto skaliert = [&] { return Multiply(z.Wert, Power(10, DecPoint())); };
    switch (typ) {
        case VarType::I2: {
            const double p = skaliert();
            // Scaled values 32768 to 65535 arrive as -32768 to -1, as the field's raw word. A
            // larger one fits no word and overflows, rather than arriving as another number.
            const bool wort = p >= 32767.5 && p < 65535.5;
            const double roh = wort ? p - 65536 : p;
            FeldSetzen("Value", Variant(ToI2(Variant(roh), sep)));
            break;
        }
        case VarType::I4:
            FeldSetzen("Value", Variant(ToI4(Variant(skaliert()), sep)));
            break;
        case VarType::R4:
            FeldSetzen("Value", Variant(ToR4(Variant(EineZahl(z.Wert)), sep)));
            break;
        case VarType::R8:
            FeldSetzen("Value", Variant(EineZahl(z.Wert)));
            break;
        case VarType::Currency:
            FeldSetzen("Value", Variant(ToCurrency(Variant(z.Wert), sep)));
            break;
        case VarType::Decimal:
            FeldSetzen("Value", Variant(ToDecimal(Variant(z.Wert), sep)));
            break;
        case VarType::UI1:
            FeldSetzen("Value", Variant(ToUI1(Variant(z.Wert), sep)));
            break;
        default:
            return false;
    }
    return true;
}

void Eingabemaske::TasteOk_LostFocus() {
    Vorgang v("TasteOk_LostFocus");
    if (z.Start != kFalse && z.Gesperrt == kFalse && z.Angezeigt != kFalse) {
        v([&] { TasteOk->SetFocus(); });
    }
}

}  // namespace kelvo
