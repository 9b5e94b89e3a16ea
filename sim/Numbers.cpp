#include "Numbers.h"

#include <cctype>
#include <charconv>

#include "platform/FloatText.h"

namespace kelvo::sim {

namespace {

bool AllDigits(std::string_view text) {
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// Splits off a leading sign; true when it was a minus.
bool TakeSign(std::string_view& text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        const bool negative = text.front() == '-';
        text.remove_prefix(1);
        return negative;
    }
    return false;
}

}  // namespace

std::string FormatNumber(double x) {
    return number::GeneralText(x, 15);
}

std::optional<int64_t> ReadInteger(std::string_view text, int64_t low, int64_t high) {
    const bool negative = TakeSign(text);
    if (text.empty() || !AllDigits(text)) {
        return std::nullopt;
    }
    uint64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (ec != std::errc() || end != text.data() + text.size() ||
        magnitude > static_cast<uint64_t>(INT64_MAX)) {
        return std::nullopt;
    }
    const int64_t value =
        negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    if (value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ReadReal(std::string_view text) {
    const bool negative = TakeSign(text);
    // A second sign is no C number; from_chars would take a minus.
    if (text.empty() || text.front() == '+' || text.front() == '-') {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, ec] = number::ReadDouble(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<DecimalText> ReadDecimalText(std::string_view text) {
    DecimalText d;
    d.negative = TakeSign(text);
    const auto point = text.find('.');
    d.whole = std::string(text.substr(0, point));
    if (point != std::string_view::npos) {
        d.fraction = std::string(text.substr(point + 1));
    }
    if ((d.whole.empty() && d.fraction.empty()) || !AllDigits(d.whole) || !AllDigits(d.fraction)) {
        return std::nullopt;
    }
    return d;
}

}  // namespace kelvo::sim
