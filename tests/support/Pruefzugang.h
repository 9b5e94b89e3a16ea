#pragma once

#include <stdexcept>
#include <string>

#include "control/Automation.h"
#include "control/Eingabemaske.h"
#include "control/Kern.h"

namespace kelvo {

// Reaches the keypad's private state and operations, for tests that set up a situation directly.
struct Pruefzugang {
    // The keypad behind a host's keypad (one of a front end too).
    static Eingabemaske& Von(KelvoEingabemaske& k) { return KelvoEingabemaske::Kern::Von(k); }
    // A late-bound object on a keypad the test made itself.
    static std::shared_ptr<EingabemaskeAutomation> Automation(std::shared_ptr<Eingabemaske> m) {
        return std::make_shared<EingabemaskeAutomation>(KelvoEingabemaske::Kern::Um(std::move(m)));
    }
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

    // The children as the keypad holds them, by their names ("Taste0" to "Taste9" for the digits).
    static Button& Knopf(Eingabemaske& m, const std::string& name) {
        if (name.size() == 6 && name.starts_with("Taste") && name[5] >= '0' && name[5] <= '9') {
            return *m.Taste.at(static_cast<size_t>(name[5] - '0'));
        }
        for (auto [n, knopf] : {std::pair{"Plus1", &Eingabemaske::Plus1},
                                {"Minus1", &Eingabemaske::Minus1},
                                {"ESC", &Eingabemaske::ESC},
                                {"TasteOk", &Eingabemaske::TasteOk},
                                {"TasteDel", &Eingabemaske::TasteDel},
                                {"TastePunkt", &Eingabemaske::TastePunkt},
                                {"TastePlMi", &Eingabemaske::TastePlMi}}) {
            if (name == n) {
                return *(m.*knopf);
            }
        }
        throw std::invalid_argument("no key " + name);
    }
    static Label& Etikett(Eingabemaske& m, const std::string& name) {
        if (name == "Warnung" || name == "Ausgabe") {
            return *(name == "Warnung" ? m.Warnung : m.Ausgabe);
        }
        throw std::invalid_argument("no label " + name);
    }
    static PictureBox& Bild(Eingabemaske& m) { return *m.Eingabe; }
    static kelvo::Timer& Zeitgeber(Eingabemaske& m) { return *m.Zaehlintervall; }
    static Surface& Flaeche(Eingabemaske& m) { return *m.UserControl; }
    // Any positioned child by its name.
    static Control& Kind(Eingabemaske& m, const std::string& name) {
        if (name == "Warnung" || name == "Ausgabe") {
            return Etikett(m, name);
        }
        return name == "Eingabe" ? static_cast<Control&>(Bild(m)) : Knopf(m, name);
    }
};

}  // namespace kelvo
