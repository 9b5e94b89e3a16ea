#include <cmath>

#include "common/Aufloesung.h"
#include "common/MGlobal.h"
#include "common/Vorgang.h"
#include "platform/Arithmetic.h"
#include "platform/Conversions.h"

namespace kelvo {

namespace {

// twip x floor(faktor x laenge / korr): the scaled length in whole screen pixels, in twips.
float Skaliert(float twip, float faktor, float laenge, float korr) {
    const double pixel = std::floor(Divide(Multiply(faktor, laenge), korr));
    return ToSingle(Multiply(twip, pixel));
}

}  // namespace

void PosObjekt(Control& Objekt, int16_t SchriftAnpassen, int16_t MinSchrift, int16_t DesignBreite,
               int16_t DesignTwipX, int16_t DesignTwipY) {
    Vorgang v("PosObjekt");
    const auto& m = MGlobal();
    float KorrX = 0;
    float KorrY = 0;
    v([&] { KorrX = ToSingle(Divide(Multiply(m.TwipX, m.TwipX), DesignTwipX)); });
    v([&] { KorrY = ToSingle(Divide(Multiply(m.TwipY, m.TwipY), DesignTwipY)); });
    if (SchriftAnpassen != kFalse) {
        int16_t Schriftgroesse = 0;
        v([&] { Schriftgroesse = NarrowToI2(RoundHalfEven(Objekt.FontSize())); });
        if (m.Aufloesung != DesignBreite) {
            v([&] {
                Schriftgroesse = NarrowToI2(std::floor(Multiply(m.FaktorY, Objekt.FontSize())));
            });
            v([&] {
                if (Schriftgroesse < MinSchrift) {
                    Schriftgroesse = MinSchrift;
                }
            });
        }
        v([&] { Objekt.SetFontSize(Schriftgroesse); });
    }
    if (m.Aufloesung != DesignBreite) {
        v([&] { Objekt.SetHeight(Skaliert(m.TwipY, m.FaktorY, Objekt.Height(), KorrY)); });
        v([&] { Objekt.SetLeft(Skaliert(m.TwipX, m.FaktorX, Objekt.Left(), KorrX)); });
        v([&] { Objekt.SetTop(Skaliert(m.TwipY, m.FaktorY, Objekt.Top(), KorrY)); });
        v([&] { Objekt.SetWidth(Skaliert(m.TwipX, m.FaktorX, Objekt.Width(), KorrX)); });
    }
}

}  // namespace kelvo
