#include "common/Vorgang.h"
#include "control/Eingabemaske.h"
#include "platform/Arithmetic.h"
#include "platform/Conversions.h"

namespace kelvo {

void Eingabemaske::Zaehlintervall_Timer() {
    Vorgang v("zaehlintervall_timer");
    if (z.Gesperrt != kFalse) {
        // Locked: the tick only blinks the picture, and once Start is off it stays hidden.
        if (v.Test([&] { return Eingabe->Visible(); })) {
            v([&] { Eingabe->SetVisible(false); });
        } else if (z.Start != kFalse) {
            v([&] { Eingabe->SetVisible(true); });
        }
        return;
    }
    auto schritt = [&] { return Multiply(z.Schrittfaktor, Divide(1, Power(10, DecPoint()))); };
    if (z.ZaehlenPlus != kFalse) {
        v([&] { z.Wert = Add(z.Wert, schritt()); });
    }
    if (z.ZaehlenMinus != kFalse) {
        v([&] { z.Wert = Subtract(z.Wert, schritt()); });
    }
    v([&] { UmStr(kTrue); });
    v([&] { Wertkontrolle(kTrue); });
    // The interval is read in the test: an unreadable one counts as the first tick after a press.
    int32_t n = 0;
    if (v.Test([&] {
            n = Zaehlintervall->Interval();
            return n == 1;
        })) {
        v([&] { Zaehlintervall->SetInterval(1001); });
        v([&] { z.Schrittfaktor = 1; });
    } else if (n > 2) {
        v([&] { Zaehlintervall->SetInterval(static_cast<int32_t>(RoundHalfEven(n / 2.0))); });
    } else if (n == 2) {
        v([&] { z.Schrittfaktor = Multiply(z.Schrittfaktor, 1.02); });
    }
}

}  // namespace kelvo
