#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/Conversions.h"
#include "platform/FloatText.h"
#include "platform/NumberParts.h"

// Numbers as the operator sees them: the locale's default text and the keypad's patterns.
namespace kelvo {

namespace number {

namespace {

std::string MagnitudeText(Magnitude m) {
    if (m == 0) {
        return "0";
    }
    std::string s;
    while (m > 0) {
        const Magnitude::Division d = m.DividedBy(10);
        s.push_back(static_cast<char>('0' + d.remainder));
        m = d.quotient;
    }
    std::reverse(s.begin(), s.end());
    return s;
}

}  // namespace

Digits SignificantDigits(double x) {
    const std::string text = ScientificText(std::fabs(x), 14);
    const auto e = text.find('e');
    Digits d;
    d.digits.push_back(text[0]);
    d.digits.append(text.substr(2, e - 2));
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    d.exponent);
    return d;
}

std::string ScaledText(bool negative, Magnitude units, int scale, std::string_view separator) {
    std::string digits = MagnitudeText(units);
    if (static_cast<int>(digits.size()) <= scale) {
        digits.insert(0, static_cast<size_t>(scale) + 1 - digits.size(), '0');
    }
    std::string whole = digits.substr(0, digits.size() - static_cast<size_t>(scale));
    std::string fraction = digits.substr(digits.size() - static_cast<size_t>(scale));
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    std::string text = (negative && units != 0) ? "-" : "";
    text += whole;
    if (!fraction.empty()) {
        text += separator;
        text += fraction;
    }
    return text;
}

}  // namespace number

namespace {

using number::Fail;

std::string WithSeparator(std::string text, std::string_view separator) {
    const auto dot = text.find('.');
    if (dot != std::string::npos) {
        text.replace(dot, 1, separator);
    }
    return text;
}

std::string UpperGeneralText(double x, int precision, std::string_view separator) {
    std::string text = number::GeneralText(x, precision);
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return WithSeparator(std::move(text), separator);
}

}  // namespace

std::string NumberText(double x, std::string_view separator) {
    return UpperGeneralText(x, 15, separator);
}

std::string NumberTextSingle(float x, std::string_view separator) {
    // A single widens exactly, so the digits are those of the single itself.
    return UpperGeneralText(x, 7, separator);
}

std::string FormatPattern(double x, std::string_view pattern, std::string_view separator) {
    // No pattern at all (a keypad not yet opened) formats like any number shown to the operator.
    if (pattern.empty()) {
        return NumberText(x, separator);
    }
    size_t decimals = 0;
    if (pattern[0] != '0') {
        Fail(failure::kInvalidCall);
    }
    if (pattern.size() > 1) {
        if (pattern[1] != '.' || pattern.find_first_not_of('0', 2) != std::string_view::npos) {
            Fail(failure::kInvalidCall);
        }
        decimals = pattern.size() - 2;
    }
    if (!std::isfinite(x)) {
        Fail(failure::kOverflow);
    }
    // Digits of the rounded magnitude; `whole` integer digits followed by `decimals` decimals.
    std::string digits;
    long whole = 0;
    if (x != 0) {
        const number::Digits d = number::SignificantDigits(x);
        const long keep = d.exponent + 1 + static_cast<long>(decimals);
        if (keep >= 0) {
            digits = d.digits;
            if (static_cast<long>(digits.size()) > keep) {
                const bool up = digits[static_cast<size_t>(keep)] >= '5';
                digits.resize(static_cast<size_t>(keep));
                if (up) {
                    long i = keep - 1;
                    for (; i >= 0 && digits[static_cast<size_t>(i)] == '9'; --i) {
                        digits[static_cast<size_t>(i)] = '0';
                    }
                    if (i >= 0) {
                        ++digits[static_cast<size_t>(i)];
                    } else {
                        digits.insert(digits.begin(), '1');
                        ++whole;
                    }
                }
            } else {
                digits.append(static_cast<size_t>(keep) - digits.size(), '0');
            }
            whole += d.exponent + 1;
        }
    }
    // Left-pad so that there is at least one integer digit.
    if (whole < 1) {
        digits.insert(0, static_cast<size_t>(1 - whole), '0');
        whole = 1;
    }
    digits.resize(static_cast<size_t>(whole) + decimals, '0');
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string text = (x < 0 && !zero) ? "-" : "";
    text.append(digits, 0, static_cast<size_t>(whole));
    if (pattern.size() > 1) {
        text += separator;
        text.append(digits, static_cast<size_t>(whole), decimals);
    }
    return text;
}

}  // namespace kelvo
