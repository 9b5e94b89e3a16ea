#pragma once

#include <string>

#include "common/Farben.h"
#include "support/Prueffeld.h"

namespace kelvo::test {

// A keypad open on a field with limits -999 to 999 (so three places before the separator), on
// which a test puts the display text it starts from.
class Eingabefeld : public Prueffeld {
  protected:
    void OeffneMit(int16_t decPoint) {
        Oeffne(Variant(12.5), Variant(decPoint), Variant(int32_t{-999}), Variant(int32_t{999}));
    }

    // The text as if it had been typed: untouched shows it on cyan, otherwise on grey; the value
    // is read from it.
    void Stelle(const std::string& text, bool unberuehrt) {
        Z().Anzeigetext = text;
        Etikett("Ausgabe").SetBackColor(unberuehrt ? farbe::kCyan : farbe::kGrau);
        Pruefzugang::UmVal(*maske);
    }

    // ... and the keys set for it, as after the key press that made it.
    void StelleBereit(const std::string& text, bool unberuehrt) {
        Stelle(text, unberuehrt);
        Pruefzugang::TastenAnzeigen(*maske);
    }
};

}  // namespace kelvo::test
