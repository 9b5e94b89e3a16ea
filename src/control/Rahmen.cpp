#include "common/Farben.h"
#include "common/Layout.h"
#include "common/MGlobal.h"
#include "common/Vorgang.h"
#include "control/Eingabemaske.h"
#include "control/Eintritt.h"
#include "platform/Arithmetic.h"
#include "platform/Conversions.h"

namespace kelvo {

namespace {

// A 16-bit difference, handed on as the single the drawing takes.
float I2Minus(int16_t a, int b) {
    return NarrowToI2(a - b);
}

// A line's two ends. Built from a braced list, its coordinates are worked out from left to right,
// so the first coordinate that fails is the one reported.
struct Strecke {
    float x1, y1, x2, y2;
};

}  // namespace

void Eingabemaske::UserControl_Resize() {
    Vorgang v("UserControl_Resize");
    const auto& m = MGlobal();
    v([&] { UserControl->SetWidth(ToSingle(Multiply(kBreite, m.FaktorX))); });
    v([&] { UserControl->SetHeight(TasteOk->Top() + TasteOk->Height() + Ausgabe->Top()); });
    v([&] { UserControl->Clear(); });
    v([&] {
        Variant x1(int16_t{0});
        Variant y1(int16_t{0});
        Variant x2(UserControl->Width());
        int16_t y2 = ToI2(Variant(UserControl->Height()), Dezimaltrenner());
        Rahmen(x1, y1, x2, y2);
    });
}

void Eingabemaske::Rahmen(Variant& X1, Variant& Y1, Variant& X2, int16_t& Y2) {
    Eintritt eintritt(*this);
    Vorgang v("Rahmen");
    // The variants' numeric values, so that a text or an empty value counts as the number it reads.
    auto zahl = [&](const Variant& x) { return ToDouble(x, Dezimaltrenner()); };
    auto plus = [&](const Variant& x, double d) { return ToSingle(Add(zahl(x), d)); };
    auto einzel = [&](const Variant& x) { return ToSingle(zahl(x)); };
    auto kasten = [&](Strecke s, Colour farbton) {
        UserControl->FillBox(s.x1, s.y1, s.x2, s.y2, farbton);
    };
    auto linie = [&](Strecke s, Colour farbton) {
        UserControl->Line(s.x1, s.y1, s.x2, s.y2, farbton);
    };
    const float y2 = Y2;
    using farbe::kSchatten;
    using farbe::kWeiss;
    v([&] { kasten({einzel(X1), einzel(Y1), einzel(X2), plus(Y1, 15)}, kWeiss); });
    v([&] { kasten({einzel(X1), I2Minus(Y2, 30), einzel(X2), y2}, kSchatten); });
    v([&] { linie({einzel(X1), einzel(Y1), einzel(X1), I2Minus(Y2, 15)}, kWeiss); });
    v([&] { linie({plus(X1, 15), einzel(Y1), plus(X1, 15), I2Minus(Y2, 30)}, kWeiss); });
    v([&] { linie({plus(X2, -15), plus(Y1, 15), plus(X2, -15), y2}, kSchatten); });
    v([&] { linie({plus(X2, -30), plus(Y1, 30), plus(X2, -30), y2}, kSchatten); });
}

}  // namespace kelvo
