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
