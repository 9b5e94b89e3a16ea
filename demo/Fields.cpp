#include "Fields.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "ControllerFields.h"

namespace kelvo::demo {

namespace {

// The keypad reads the limits with a rule that takes only the point as decimal point, so a host
// hands them over as texts with a point: a double would become "99,99" under a German locale.
std::string LimitText(double limit) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, limit).ptr;
    return std::string(text, end);
}

}  // namespace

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

std::shared_ptr<WertFeld> MakeField(const FieldDefinition& definition) {
    // A field on the controller has its value, decimals and limits from there.
    auto field = ControllerBinding::FieldFor(definition);
    if (!field) {
        field = std::make_shared<WertFeld>(definition.typeName);
        field->Put("Value", definition.value);
        field->Put("DecPoint", Variant(definition.decimals));
        field->Put("LimitMin", Variant(LimitText(definition.min)));
        field->Put("LimitMax", Variant(LimitText(definition.max)));
    }
    field->Put("BackColor", Variant(kFieldBack));
    field->Put("BackColorDisabled", Variant(kFieldInactive));
    field->Put("ForeColor", Variant(kFieldText));
    return field;
}

bool ShowsDisabledColour(const std::string& typeName) {
    std::string upper = typeName;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper == "KTRVAROUT" || upper == "KTRVARIN";
}

}  // namespace kelvo::demo
