#pragma once

#include "painted/KeypadInside.h"
#include "painted/PaintedKeypad.h"

namespace kelvo::qt {

// The painted back end behind a Qt keypad, its items among them; never installed.
struct PaintedKeypad::Inside {
    static painted::PaintedBackend& Backend(const PaintedKeypad& keypad) {
        return *painted::Keypad::Inside::Backend(*keypad.keypad_);
    }
};

}  // namespace kelvo::qt
