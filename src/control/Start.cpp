#include <algorithm>

#include "common/DienstErzeugung.h"
#include "common/Farben.h"
#include "common/Parameternamen.h"
#include "common/Vorgang.h"
#include "control/Eingabemaske.h"
#include "platform/Arithmetic.h"
#include "platform/Conversions.h"
#include "platform/ValueTypes.h"

namespace kelvo {

namespace {

// A pattern longer than this could not be shown or stored by any numeric type of a field.
constexpr int kMaxNachkomma = 28;

}  // namespace

void Eingabemaske::SetStartSofort(bool wert) {
    Vorgang v("Start");
    eingabeLaeuft_ = wert;
    v([&] { z.Start = ToBoolean16(wert); });
    if (v.Test([&] {
            return EqualsTrue(Parameter().HoleParameter(parameter::kSperreFreigegeben),
                              Dezimaltrenner());
        })) {
        v([&] {
            z.Gesperrt = ToBoolean16(
                ToBool(Parameter().HoleParameter(parameter::kKeineEingabe), Dezimaltrenner()));
        });
    } else {
        v([&] { z.Gesperrt = kFalse; });
    }
    if (z.Gesperrt != kFalse) {
        v([&] { Eingabe->SetVisible(true); });
        v([&] { Plus1->SetEnabled(false); });
        v([&] { TastePlMi->SetEnabled(false); });
        v([&] { Minus1->SetEnabled(false); });
        for (const auto& taste : Taste) {
            v([&] { taste->SetEnabled(false); });
        }
        v([&] { TastePunkt->SetEnabled(false); });
        v([&] { TasteDel->SetEnabled(false); });
        v([&] { TasteOk->SetEnabled(false); });
    } else {
        v([&] { Eingabe->SetVisible(false); });
    }
    if (z.Start == kFalse) {
        v([&] { z.Angezeigt = kFalse; });
        v([&] { z.Variable.reset(); });
        return;
    }
    v([&] { z.ZaehlenPlus = kFalse; });
    v([&] { z.ZaehlenMinus = kFalse; });
    if (z.Gesperrt == kFalse) {
        v([&] { Plus1->SetEnabled(true); });
        v([&] { Minus1->SetEnabled(true); });
        v([&] { Zaehlintervall->SetInterval(1); });
        v([&] { Zaehlintervall->SetEnabled(false); });
    } else {
        v([&] { Zaehlintervall->SetInterval(1000); });
        v([&] { Zaehlintervall->SetEnabled(true); });
    }
    v([&] { TastePlMi->SetEnabled(false); });
    v([&] { z.Schrittfaktor = 1.0; });
    v([&] { Warnung->SetVisible(false); });
    v([&] { TastePunkt->SetCaption(KommaZeichen()); });
    v([&] { z.OkZaehler = 0; });
    v([&] { Ausgabe->SetForeColor(farbe::kSchwarz); });
    v([&] {
        FeldSetzen(z.FarbeDisabled == kFalse ? "BackColor" : "BackColorDisabled",
                   Variant(farbe::kGruen));
    });
    // A field whose value cannot be read gives the entry no old value. Its Wert would be the
    // last entry's, which OK would then write into this field: the entry starts from nothing
    // instead, and OK writes only what the operator enters in it.
    ohneAltwert_ = true;
    // Both reads are made, so a field whose second read fails takes the first branch.
    if (v.Test([&] {
            const bool erste = ValueTypeOf(Feld("Value").Type()).scalesByDecPoint;
            const bool zweite = ValueTypeOf(Feld("Value").Type()).scalesByDecPoint;
            return erste || zweite;
        })) {
        v([&] {
            const double wert = ToDouble(Feld("Value"), Dezimaltrenner());
            z.Wert = Divide(wert, Power(10, DecPoint()));
            ohneAltwert_ = false;
        });
    } else {
        v([&] {
            z.Wert = ToDouble(Feld("Value"), Dezimaltrenner());
            ohneAltwert_ = false;
        });
    }
    if (ohneAltwert_) {
        z.Wert = 0;
    }
    v([&] { z.WertMin = LeadingNumber(ToText(Feld("LimitMin"), Dezimaltrenner())); });
    v([&] { z.WertMax = LeadingNumber(ToText(Feld("LimitMax"), Dezimaltrenner())); });
    if (z.Gesperrt == kFalse) {
        if (v.Test([&] { return DecPoint() > 0; })) {
            v([&] { TastePunkt->SetEnabled(true); });
        } else {
            v([&] { TastePunkt->SetEnabled(false); });
        }
    }
    v([&] { z.Zahlenformat = "0"; });
    if (v.Test([&] { return DecPoint() > 0; })) {
        v([&] { z.Zahlenformat += "."; });
        v([&] {
            const int16_t stellen = ToI2(Feld("DecPoint"), Dezimaltrenner());
            for (int i = 1; i <= stellen && i <= kMaxNachkomma; ++i) {
                z.Zahlenformat += "0";
            }
        });
    }
    // A value that cannot be formatted (NaN, an infinity) leaves the text as it was; the entry
    // then opens empty rather than on whatever the last entry or keys pressed since left there.
    v([&] { z.Anzeigetext.clear(); });
    if (!ohneAltwert_) {
        v([&] { UmStr(kTrue); });
    }
    v([&] { Ausgabe->SetCaption(z.Anzeigetext); });
    v([&] { Ausgabe->SetBackColor(farbe::kCyan); });
    v([&] { TastenAnzeigen(); });
    v([&] { z.AlterWert = z.Wert; });

    MaxStellenAusGrenzen(v);
}

// The digit keys' room before the separator: the larger limit's magnitude up to its separator.
void Eingabemaske::MaxStellenAusGrenzen(Vorgang& v) {
    double betrag = 0;
    std::string s;
    v([&] { betrag = z.WertMin; });
    v([&] {
        if (betrag < 0) {
            betrag = -betrag;
        }
    });
    v([&] { s = NumberText(z.WertMax > betrag ? z.WertMax : betrag, Dezimaltrenner()); });
    v([&] {
        const auto anfang = s.find_first_not_of(' ');
        const auto ende = s.find_last_not_of(' ');
        s = anfang == std::string::npos ? "" : s.substr(anfang, ende - anfang + 1);
    });
    v([&] {
        const auto minus = s.find('-');
        if (minus != std::string::npos) {
            s = s.substr(0, minus + 1);
        }
    });
    v([&] {
        const auto komma = s.find(KommaZeichen());
        if (komma != std::string::npos) {
            const size_t p = komma + 1;
            s = s.substr(s.size() - std::min(p, s.size()));
        }
    });
    v([&] { z.MaxStellen = NarrowToByte(static_cast<double>(s.size())); });
}

}  // namespace kelvo
