#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Dispatch.h"

namespace kelvo {

// The instance state of one keypad, zeroed at creation. Booleans are 16-bit (True = -1).
struct Zustand {
    std::shared_ptr<Dispatch> Variable;  // the bound host field
    int16_t Start = kFalse;
    int16_t ZaehlenPlus = kFalse;   // +1 is held
    int16_t ZaehlenMinus = kFalse;  // -1 is held
    double Schrittfaktor = 0;       // multiplier of the step unit
    std::string Anzeigetext;        // the value being edited, as shown
    std::string Zahlenformat;       // "0", or "0." and one "0" per decimal
    uint8_t OkZaehler = 0;          // OK presses since the last edit that did not commit
    double AlterWert = 0;           // the value at activation
    double Wert = 0;                // the value being edited, in display units
    uint8_t MaxStellen = 0;         // characters the digit keys allow before the separator
    double WertMax = 0;
    double WertMin = 0;
    int16_t Angezeigt = kFalse;      // shown and taking input
    int16_t Gesperrt = kFalse;       // entry locked by the host (read-only mode)
    int16_t FarbeDisabled = kFalse;  // the field shows our marks through BackColorDisabled
};

}  // namespace kelvo
