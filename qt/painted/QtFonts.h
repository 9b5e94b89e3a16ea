#pragma once

#include <QFont>

#include "painted/Canvas.h"

namespace kelvo::qt {

// A caption's font as Qt shows it: the keypad's face at the size and weight; Qt's default font
// for one of no size.
QFont ToQFont(const painted::TextFont& font);

}  // namespace kelvo::qt
