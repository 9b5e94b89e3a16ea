#include "FieldText.h"

#include <algorithm>
#include <charconv>

#include "platform/Conversions.h"
#include "platform/Failure.h"
#include "platform/ValueTypes.h"

namespace kelvo::demo {

std::string NumberWithDecimals(double x, int decimals, std::string_view separator) {
    char buffer[400];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals).ptr;
    std::string text(buffer, end);
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, separator);
    }
    return text;
}

namespace {

// The value scaled back by its decimals, with the count of decimals it is shown with.
std::optional<std::pair<double, int>> Scaled(WertFeld& field, std::string_view separator) {
    try {
        const Variant value = field.Get("Value");
        if (!value.IsNumeric()) {
            return std::nullopt;
        }
        const Variant decPoint = field.Get("DecPoint");
        const int decimals = decPoint.IsEmpty() ? 0 : ToI2(decPoint, separator);
        return std::pair{UnscaledNumber(value, decimals, separator), std::max(decimals, 0)};
    } catch (const Failure&) {
        return std::nullopt;
    }
}

}  // namespace

std::string ValueText(WertFeld& field, std::string_view separator) {
    const auto scaled = Scaled(field, separator);
    return scaled ? NumberWithDecimals(scaled->first, scaled->second, separator) : "";
}

std::optional<double> ValueNumber(WertFeld& field, std::string_view separator) {
    const auto scaled = Scaled(field, separator);
    return scaled ? std::optional<double>(scaled->first) : std::nullopt;
}

std::string TypeText(WertFeld& field) {
    Variant value;
    try {
        value = field.Get("Value");
    } catch (const Failure&) {
        // A field on a controller that is not reached has no value to tell its type by.
        return "no value";
    }
    // The types an entry is written back as are the ones a field can be edited in.
    const ValueType& type = ValueTypeOf(value.Type());
    return type.fromNumber ? std::string(type.description) : "no number";
}

Colour ColourOf(WertFeld& field, const char* member, Colour fallback) {
    try {
        const Variant value = field.Get(member);
        return value.IsNumeric() ? ToI4(value, ".") : fallback;
    } catch (const Failure&) {
        return fallback;
    }
}

}  // namespace kelvo::demo
