#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "control/Zustand.h"
#include "platform/Conversions.h"
#include "platform/Variant.h"

// What must hold of a keypad whatever the host and the operator did: the checks shared by the
// fuzz harness, the soak run and the bad-input table.
namespace kelvo::test {

// Whether `text` is one of the display text's forms: empty, "-" alone, or an optional minus, one
// or more digits, and then optionally the separator followed by digits.
inline bool IstAnzeigeform(std::string_view text, std::string_view komma) {
    auto ziffer = [&](size_t i) {
        return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
    };
    size_t i = text.empty() || text.front() != '-' ? 0 : 1;
    if (i == text.size()) {
        return true;
    }
    const size_t anfang = i;
    while (ziffer(i)) {
        ++i;
    }
    if (i == anfang) {
        return false;
    }
    if (i == text.size()) {
        return true;
    }
    if (komma.empty() || text.substr(i, komma.size()) != komma) {
        return false;
    }
    for (i += komma.size(); ziffer(i);) {
        ++i;
    }
    return i == text.size();
}

// A Value the keypad wrote, read back into display units as an activation would read it: the
// candidates (a 16-bit field's raw word stands for two numbers) and how far the field's type and
// the display's decimals may move it from the value the keypad held.
struct Rueckgelesen {
    std::vector<double> werte;
    double spiel = 0;
};

// Nothing when the type is one the keypad never writes, or the field's scale leaves it no step.
inline std::optional<Rueckgelesen> InAnzeigeeinheiten(const Variant& geschrieben, double decPoint,
                                                      const std::string& zahlenformat) {
    const auto punkt = zahlenformat.find('.');
    const double stellen =
        punkt == std::string::npos ? 0 : static_cast<double>(zahlenformat.size() - punkt - 1);
    const double anzeigeSchritt = std::pow(10.0, -stellen);
    const double skala = std::pow(10.0, decPoint);
    // A scale that underflows or overflows leaves an integer field no step it could hold.
    const bool ganzzahlig = geschrieben.Type() == VarType::I2 || geschrieben.Type() == VarType::I4;
    if (ganzzahlig && !(std::isfinite(skala) && skala > 0 && std::isfinite(1 / skala))) {
        return std::nullopt;
    }
    Rueckgelesen r;
    double feldSchritt = 0;
    switch (geschrieben.Type()) {
        case VarType::I2: {
            const double roh = geschrieben.AsI2();
            r.werte.push_back(roh / skala);
            if (roh < 0) {
                r.werte.push_back((roh + 65536) / skala);
            }
            feldSchritt = 1 / skala;
            break;
        }
        case VarType::I4:
            r.werte.push_back(geschrieben.AsI4() / skala);
            feldSchritt = 1 / skala;
            break;
        case VarType::R4:
            r.werte.push_back(geschrieben.AsR4());
            feldSchritt = std::fabs(r.werte.back()) * 0x1p-23;
            break;
        case VarType::R8:
            r.werte.push_back(geschrieben.AsR8());
            break;
        case VarType::Currency:
            r.werte.push_back(CurrencyToDouble(geschrieben.AsCurrency()));
            feldSchritt = 1e-4;
            break;
        case VarType::Decimal:
            r.werte.push_back(DecimalToDouble(geschrieben.AsDecimal()));
            feldSchritt = std::fabs(r.werte.back()) * 1e-14;
            break;
        case VarType::UI1:
            r.werte.push_back(geschrieben.AsUI1());
            feldSchritt = 1;
            break;
        default:
            return std::nullopt;
    }
    // The field rounds to its own step and the display to its decimals; each may pass a limit
    // that is finer than it by half its step.
    r.spiel = (feldSchritt + anzeigeSchritt) / 2;
    return r;
}

// Whether a committed Value lies within the limits the keypad held when it wrote it. Crossed
// limits have no value within them, so nothing is asked of them.
inline bool InnerhalbDerGrenzen(const Variant& geschrieben, double decPoint, const Zustand& z) {
    if (!(z.WertMin <= z.WertMax)) {
        return true;
    }
    const auto r = InAnzeigeeinheiten(geschrieben, decPoint, z.Zahlenformat);
    if (!r) {
        return true;
    }
    const double rechnen = 1e-12 * std::max({1.0, std::fabs(z.WertMin), std::fabs(z.WertMax)});
    return std::any_of(r->werte.begin(), r->werte.end(), [&](double w) {
        return w >= z.WertMin - r->spiel - rechnen && w <= z.WertMax + r->spiel + rechnen;
    });
}

// Whether a committed Value is the value the keypad held when it wrote it, read back as the next
// activation would read it. Where a fault lets a value past the limits, OK still commits what was
// entered and nothing else. Nothing when the field's type or scale leaves nothing to compare.
inline std::optional<bool> GleichDemGehaltenen(const Variant& geschrieben, double decPoint,
                                               const Zustand& z) {
    const auto r = InAnzeigeeinheiten(geschrieben, decPoint, z.Zahlenformat);
    if (!r) {
        return std::nullopt;
    }
    const double rechnen = 1e-12 * std::max(1.0, std::fabs(z.Wert));
    return std::any_of(r->werte.begin(), r->werte.end(), [&](double w) {
        return w == z.Wert || (std::isnan(w) && std::isnan(z.Wert)) ||
               std::fabs(w - z.Wert) <= r->spiel + rechnen;
    });
}

// A keypad bound to a field, as it stood when a Value was written into the field.
struct Gebunden {
    const Zustand* z;
    double decPoint;
};

// Whether a Value written into a field is one that a keypad bound to it may commit: a locked entry
// commits nothing, an open one only what lies within the limits it read. With no keypad bound,
// nothing is asked.
inline bool ErlaubterWert(const Variant& geschrieben, const std::vector<Gebunden>& gebunden) {
    return gebunden.empty() ||
           std::any_of(gebunden.begin(), gebunden.end(), [&](const Gebunden& g) {
               return g.z->Gesperrt == kFalse && InnerhalbDerGrenzen(geschrieben, g.decPoint, *g.z);
           });
}

}  // namespace kelvo::test
