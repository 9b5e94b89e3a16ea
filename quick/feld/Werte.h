#pragma once

#include <QMetaType>
#include <QVariant>
#include <string>
#include <string_view>

#include "platform/Variant.h"

// The way between a Qt property's value and the keypad's variant, both ways, type for type.
namespace kelvo::feld {

// The value in the variant type that matches its Qt type; fails with failure::kTypeMismatch for
// a type the keypad has no counterpart for.
Variant AusQt(const QVariant& wert);

// The variant converted into the Qt type `ziel` by the keypad's conversion rules (rounding half
// to even, overflow and type mismatch failures). A QVariant target takes the variant's own type.
QVariant NachQt(const Variant& wert, QMetaType ziel, std::string_view separator);

// The decimal separator of the user's locale, as the keypad types it.
std::string Trennzeichen();

}  // namespace kelvo::feld
