#pragma once

#include <QMetaType>
#include <QVariant>
#include <string_view>

#include "platform/Export.h"
#include "platform/Variant.h"

// The way between a Qt property's value and the keypad's variant, both ways, type for type.
namespace kelvo {

// The value in the variant type that matches its Qt type; fails with failure::kTypeMismatch for
// a type the keypad has no counterpart for.
KELVO_EXPORT Variant FromQt(const QVariant& value);

// The variant converted into the Qt type `target` by the keypad's conversion rules (rounding half
// to even, overflow and type mismatch failures). A QVariant target takes the variant's own type.
KELVO_EXPORT QVariant ToQt(const Variant& value, QMetaType target, std::string_view separator);

}  // namespace kelvo
