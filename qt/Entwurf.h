#pragma once

#include <memory>

#include "control/WertFeld.h"

namespace kelvo::qt {

// The field a form editor's keypad is opened on: a value within wide limits, so that the keypad
// shows itself untouched and marks no limit.
std::shared_ptr<WertFeld> Entwurfsfeld();

}  // namespace kelvo::qt
