#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "platform/Conversions.h"
#include "platform/FloatText.h"
#include "platform/NumberParts.h"
#include "platform/Trim.h"

// Texts read as numbers: in the locale's notation, or by their leading number.
namespace kelvo {

namespace {

using number::Fail;

// Whether a plain number's leading digit stands below the units place, so that a magnitude
// beyond a double's range is tiny rather than huge. Leading zeros count as much as the exponent.
bool BelowOne(std::string_view plain) {
    const size_t e = plain.find('e');
    const std::string_view mantissa = plain.substr(0, e);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t lead = mantissa.find_first_of("123456789");
    if (lead == std::string_view::npos) {
        return true;
    }
    const long long size = static_cast<long long>(mantissa.size());
    long long power = lead < point ? static_cast<long long>(point - lead) - 1
                                   : -static_cast<long long>(lead - point);
    if (e == std::string_view::npos) {
        return power < 0;
    }
    std::string_view digits = plain.substr(e + 1);
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    long long exponent = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    (void)ptr;
    // The leading digit's place is within the mantissa's length; a larger exponent decides alone.
    if (ec == std::errc::result_out_of_range || exponent > size || exponent < -size) {
        return digits.front() == '-';
    }
    return power + exponent < 0;
}

// Reads a plain number with "." as its point and "e" for the exponent, as from_chars does.
// A magnitude too small for a double is zero; one too large overflows.
double ReadPlain(const std::string& plain) {
    double value = 0;
    const char* first = plain.data();
    const char* last = first + plain.size();
    auto [ptr, ec] = number::ReadDouble(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        if (!BelowOne(plain)) {
            Fail(failure::kOverflow);
        }
        return plain.front() == '-' ? -0.0 : 0.0;
    }
    if (ec != std::errc() || ptr != last) {
        Fail(failure::kTypeMismatch);
    }
    return value;
}

// Reads an optional sign, digits and an optional point with digits from s at i, into plain with
// "." as its point; returns the number of digits read.
size_t ScanMantissa(std::string_view s, std::string_view point, size_t& i, std::string& plain) {
    auto isDigit = [&] { return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') {
            plain.push_back('-');
        }
        ++i;
    }
    size_t digits = 0;
    for (; isDigit(); ++digits) {
        plain.push_back(s[i++]);
    }
    if (!point.empty() && s.substr(i, point.size()) == point) {
        i += point.size();
        plain.push_back('.');
        for (; isDigit(); ++digits) {
            plain.push_back(s[i++]);
        }
    }
    return digits;
}

}  // namespace

double ParseNumber(std::string_view text, std::string_view separator) {
    const std::string_view s = Trim(text);
    std::string plain;
    size_t i = 0;
    if (ScanMantissa(s, separator, i, plain) == 0) {
        Fail(failure::kTypeMismatch);
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        plain.push_back('e');
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            plain.push_back(s[i++]);
        }
        size_t exponentDigits = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            plain.push_back(s[i++]);
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            Fail(failure::kTypeMismatch);
        }
    }
    if (i != s.size()) {
        Fail(failure::kTypeMismatch);
    }
    if (plain.back() == '.') {
        plain.pop_back();
    }
    return ReadPlain(plain);
}

double LeadingNumber(std::string_view text) {
    std::string s;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') {
            s.push_back(c);
        }
    }
    if (s.size() >= 2 && s[0] == '&' &&
        (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const bool hex = s[1] == 'H' || s[1] == 'h';
        const unsigned base = hex ? 16 : 8;
        uint64_t value = 0;
        for (size_t i = 2; i < s.size(); ++i) {
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
            unsigned digit = 0;
            if (c >= '0' && c <= '9') {
                digit = static_cast<unsigned>(c - '0');
            } else if (hex && c >= 'a' && c <= 'f') {
                digit = static_cast<unsigned>(c - 'a' + 10);
            } else {
                break;
            }
            if (digit >= base) {
                break;
            }
            value = value * base + digit;
            // An integer literal holds 32 bits at most.
            if (value > 0xFFFFFFFFu) {
                Fail(failure::kOverflow);
            }
        }
        return static_cast<double>(value);
    }
    std::string plain;
    size_t i = 0;
    if (ScanMantissa(s, ".", i, plain) == 0) {
        return 0;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            exponent.push_back(s[j++]);
        }
        const size_t start = j;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            exponent.push_back(s[j++]);
        }
        if (j > start) {
            plain += exponent;
        }
    }
    if (plain.back() == '.') {
        plain.pop_back();
    }
    return ReadPlain(plain);
}

}  // namespace kelvo
