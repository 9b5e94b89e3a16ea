/*
 * Converts between a variable's value and the 16-bit registers that hold it, and checks whether a
 * limit fits those registers. ToWords() and FromWords() are opposite paths through the same bit
 * patterns, with Pair() and Bits() applying the variable's word order to 32-bit types. Values that
 * cannot be converted end in a thrown Failure, whereas BeyondRegisters() returns its objection as
 * text.
 */
#include "intern/RegisterValues.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

#include "ModbusErrors.h"
#include "platform/Conversions.h"
#include "platform/Failure.h"

namespace kelvo::modbus {

namespace {

// Texts written by a host carry the point as decimal separator.
constexpr const char* kPoint = ".";

// The order concerns whole registers, not the bytes within one. The int32 70000 is 0x00011170,
// which gives {1, 4464} with HighFirst and {4464, 1} otherwise.
std::vector<uint16_t> Pair(uint32_t bits, WordOrder order) {
    const auto high = static_cast<uint16_t>(bits >> 16);
    const auto low = static_cast<uint16_t>(bits & 0xFFFF);
    if (order == WordOrder::HighFirst) {
        return {high, low};
    }
    return {low, high};
}

// Undoes Pair() and needs two words. They are widened to 32 bits before the shift, so the upper
// half is not lost.
uint32_t Bits(std::span<const uint16_t> words, WordOrder order) {
    const uint32_t first = words[0];
    const uint32_t second = words[1];
    return order == WordOrder::HighFirst ? (first << 16) | second : (second << 16) | first;
}

// The shortest text that reads back as the number, in its own precision.
template <class Number>
std::string Shortest(Number number) {
    // 32 characters are enough for the shortest form of a double, which takes at most 24, so the
    // result's error code is not consulted.
    std::array<char, 32> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number).ptr};
}

}  // namespace

std::optional<std::string> BeyondRegisters(const ModbusVariable& variable, double limit) {
    std::string type;
    std::string from;
    std::string to;
    bool inside = false;
    if (variable.type == VarType::R4) {
        constexpr float kLargest = std::numeric_limits<float>::max();
        type = "a single";
        from = Shortest(-kLargest);
        to = Shortest(kLargest);
        // A limit is the single it rounds to: up to half a step beyond the largest one, where
        // "3.4028235e38", as the range is written, lies.
        const double edge = kLargest + std::ldexp(1.0, std::numeric_limits<float>::max_exponent -
                                                           std::numeric_limits<float>::digits - 1);
        // The added half step is 2^103, from 128 - 24 - 1. The comparison is strict because a
        // limit exactly on the edge would round to infinity. NaN fails it too and is reported as
        // beyond.
        inside = std::abs(limit) < edge;
    } else {
        // The integer registers hold the value times ten to the power of DecPoint.
        const double scale = std::pow(10.0, variable.decPoint);
        const bool narrow = variable.type == VarType::I2;
        // Dividing the integer bounds gives the range in the variable's own units. With 1 decimal,
        // 32767 / 10 is the double nearest to 3276.7, the same one the text "3276.7" reads as, so
        // that limit passes the inclusive comparison below.
        const double lowest =
            (narrow ? std::numeric_limits<int16_t>::min() : std::numeric_limits<int32_t>::min()) /
            scale;
        const double highest =
            (narrow ? std::numeric_limits<int16_t>::max() : std::numeric_limits<int32_t>::max()) /
            scale;
        type = narrow ? "an int16" : "an int32";
        if (variable.decPoint > 0) {
            type += " with " + std::to_string(variable.decPoint) +
                    (variable.decPoint == 1 ? " decimal" : " decimals");
        }
        from = Shortest(lowest);
        to = Shortest(highest);
        inside = limit >= lowest && limit <= highest;
    }
    if (inside) {
        return std::nullopt;
    }
    return Shortest(limit) + " is beyond what " + type + " holds (" + from + " to " + to + ")";
}

std::vector<uint16_t> ToWords(const ModbusVariable& variable, const Variant& value) {
    switch (variable.type) {
        case VarType::I2:
            // The bit pattern is kept, not the number: -1 goes out as 0xFFFF. The decimals play no
            // part here, as decPoint is not applied.
            return {std::bit_cast<uint16_t>(ToI2(value, kPoint))};
        case VarType::I4:
            return Pair(std::bit_cast<uint32_t>(ToI4(value, kPoint)), variable.wordOrder);
        case VarType::R4: {
            const float number = ToR4(value, kPoint);
            // Infinity and NaN are turned away before they reach a register, matching FromWords(),
            // which refuses to read them.
            if (!std::isfinite(number)) {
                throw Failure(failure::kOverflow);
            }
            return Pair(std::bit_cast<uint32_t>(number), variable.wordOrder);
        }
        default:
            throw Failure(failure::kTypeMismatch);
    }
}

Variant FromWords(const ModbusVariable& variable, std::span<const uint16_t> words) {
    // Checked first because the conversions below index the words without a check of their own.
    if (words.size() != static_cast<size_t>(RegisterCount(variable.type))) {
        throw Failure(modbuserrors::kMalformedReply,
                      "The controller answered with " + std::to_string(words.size()) +
                          " registers instead of " + std::to_string(RegisterCount(variable.type)),
                      modbuserrors::kModbusSource);
    }
    switch (variable.type) {
        case VarType::I2:
            return Variant(std::bit_cast<int16_t>(words[0]));
        case VarType::I4:
            return Variant(std::bit_cast<int32_t>(Bits(words, variable.wordOrder)));
        // Takes the singles. Any bit pattern can arrive from a controller, and one with all
        // exponent bits set, such as 0x7F800000, is infinity or NaN and therefore fails.
        default: {
            const float number = std::bit_cast<float>(Bits(words, variable.wordOrder));
            if (!std::isfinite(number)) {
                throw Failure(modbuserrors::kNotANumber,
                              "Register " + std::to_string(variable.address) +
                                  " and the next hold no number as a single",
                              modbuserrors::kModbusSource);
            }
            return Variant(number);
        }
    }
}

}  // namespace kelvo::modbus
