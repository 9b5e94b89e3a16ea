#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "control/WertFeld.h"
#include "platform/Design.h"

namespace kelvo::demo {

// A number with a fixed count of decimals and the given separator, whatever the C locale says.
std::string NumberWithDecimals(double x, int decimals, std::string_view separator);

// The field's value as the operator reads it: 16- and 32-bit integers scaled back by their
// decimals, shown with the field's decimals. Empty when the field holds no number.
std::string ValueText(WertFeld& field, std::string_view separator);
// The same value as a number, none when the field holds no number.
std::optional<double> ValueNumber(WertFeld& field, std::string_view separator);

// The field's type in words ("32-bit integer").
std::string TypeText(WertFeld& field);

// A colour member of the field, or the fallback while it holds none that reads as a colour.
Colour ColourOf(WertFeld& field, const char* member, Colour fallback);

}  // namespace kelvo::demo
