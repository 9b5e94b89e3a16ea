#pragma once

#include "control/Eingabemaske.h"

namespace kelvo {

// Reaches the keypad's private state and operations, for tests that set up a situation directly.
struct Pruefzugang {
    static Zustand& Z(Eingabemaske& m) { return m.z; }
    static void Initialize(Eingabemaske& m) { m.UserControl_Initialize(); }
    static void UmStr(Eingabemaske& m, bool formatieren) { m.UmStr(ToBoolean16(formatieren)); }
    static void UmVal(Eingabemaske& m) { m.UmVal(); }
    static void TastenAnzeigen(Eingabemaske& m) { m.TastenAnzeigen(); }
    static void Wertkontrolle(Eingabemaske& m, bool begrenzen) {
        m.Wertkontrolle(ToBoolean16(begrenzen));
    }
    static void Tasten0bis9(Eingabemaske& m, int16_t ziffer) { m.Tasten0bis9(ziffer); }
    static void Timer(Eingabemaske& m) { m.Zaehlintervall_Timer(); }
    static void KeyDown(Eingabemaske& m, int16_t code) { m.TasteOk_KeyDown(code, 0); }
    static void KeyUp(Eingabemaske& m, int16_t code) { m.TasteOk_KeyUp(code, 0); }
};

}  // namespace kelvo
