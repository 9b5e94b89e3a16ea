#include "Fields.h"

// The demo machine's fields as data alone, shared by kelvo-demo and kelvo-demo-quick.
namespace kelvo::demo {

const std::vector<FieldDefinition>& MachineFields() {
    static const std::vector<FieldDefinition> fields = {
        {"Heating", "Temperature setpoint", "\u00B0C", "WERTFELD", Variant(int32_t{1850}), 1, 0,
         250},
        {"Spindle", "Spindle speed", "rpm", "WERTFELD", Variant(int16_t{1200}), 0, 0, 3000},
        {"Spindle", "Feed rate", "m/min", "WERTFELD", Variant(12.5), 2, 0.5, 99.99},
        {"Z axis", "Offset", "mm", "WERTFELD", Variant(2.5), 2, -50, 50},
        {"Z axis", "Wear correction", "mm", "WERTFELD", Variant(int32_t{-125}), 1, -100, 0},
        {"Production", "Parts in magazine", "pcs", "WERTFELD", Variant(uint8_t{42}), 0, 0, 255},
        {"Production", "Cycle time", "s", "KTRVARIN", Variant(int32_t{452}), 1, 5, 120},
    };
    return fields;
}

}  // namespace kelvo::demo
