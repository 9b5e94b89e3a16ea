#pragma once

#include <memory>

#include "painted/Keypad.h"
#include "painted/PaintedBackend.h"

namespace kelvo::painted {

// The painted back end behind a keypad: its items, for a host's accessible face of the keys and
// for tests; never installed.
struct Keypad::Inside {
    static std::shared_ptr<PaintedBackend> Backend(const Keypad& keypad) {
        return std::static_pointer_cast<PaintedBackend>(keypad.backend_);
    }
};

}  // namespace kelvo::painted
