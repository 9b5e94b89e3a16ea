#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "control/WertFeld.h"
#include "platform/Design.h"
#include "platform/Variant.h"

namespace kelvo::demo {

// The host's own colours of a field before the keypad has touched it, laid out 0x00BBGGRR as the
// keypad writes them.
inline constexpr Colour kFieldBack = 0xFFFFFF;
inline constexpr Colour kFieldText = 0x000000;
inline constexpr Colour kFieldInactive = 0xE0E0E0;  // the background shown as BackColorDisabled

// One value field of the machine screen as the host defines it.
struct FieldDefinition {
    std::string group;
    std::string label;
    std::string unit;
    std::string typeName;  // a plain host field, or "KTRVARIN" that shows BackColorDisabled
    Variant value;         // in the field's own type; integers carry the decimals as a scale
    int16_t decimals;
    double min;
    double max;
};

// The fields of the demo machine, in screen order.
const std::vector<FieldDefinition>& MachineFields();

// The host field for a definition with its starting value, limits and colours.
std::shared_ptr<WertFeld> MakeField(const FieldDefinition& definition);

// Fields of type "KTRVAROUT" or "KTRVARIN" show their background through BackColorDisabled.
bool ShowsDisabledColour(const std::string& typeName);

}  // namespace kelvo::demo
