#pragma once

#include <QColor>

#include "platform/Design.h"

// The platform's colours are 0x00BBGGRR; Qt's are RGB.
namespace kelvo::qt {

inline QColor ToQColor(Colour colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

inline Colour ToColour(const QColor& colour) {
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

}  // namespace kelvo::qt
