#pragma once

#include <compare>
#include <cstdint>

// An unsigned whole number of 128 bits, in two 64-bit halves, for the exact decimal and currency
// arithmetic. The compilers' own 128-bit integer exists on 64-bit targets only; this one gives the
// same results everywhere. It wraps around modulo 2^128, as unsigned integers do.
namespace kelvo::number {

class Magnitude {
  public:
    constexpr Magnitude() = default;
    // Implicit, as a built-in integer widens.
    constexpr Magnitude(uint64_t value) : lo_(value) {}
    constexpr Magnitude(uint64_t hi, uint64_t lo) : hi_(hi), lo_(lo) {}

    // 2^bit, for bit from 0 to 127.
    static constexpr Magnitude Bit(int bit) {
        return bit < 64 ? Magnitude(0, uint64_t{1} << bit)
                        : Magnitude(uint64_t{1} << (bit - 64), 0);
    }

    constexpr uint64_t High() const { return hi_; }
    constexpr uint64_t Low() const { return lo_; }

    constexpr Magnitude operator+(uint32_t addend) const {
        const uint64_t lo = lo_ + addend;
        return {hi_ + (lo < lo_ ? 1 : 0), lo};
    }

    // The product by a factor of 32 bits, worked in 32-bit limbs so that no partial product
    // overflows 64 bits.
    constexpr Magnitude operator*(uint32_t factor) const {
        uint64_t limbs[4] = {lo_ & kLimb, lo_ >> 32, hi_ & kLimb, hi_ >> 32};
        uint64_t carry = 0;
        for (uint64_t& limb : limbs) {
            const uint64_t product = limb * factor + carry;
            limb = product & kLimb;
            carry = product >> 32;
        }
        return {limbs[3] << 32 | limbs[2], limbs[1] << 32 | limbs[0]};
    }

    struct Division;
    // The quotient and remainder by a non-zero divisor of 32 bits, limb by limb from the top.
    constexpr Division DividedBy(uint32_t divisor) const;

    constexpr Magnitude operator/(uint32_t divisor) const;
    constexpr uint32_t operator%(uint32_t divisor) const;

    constexpr bool operator==(const Magnitude&) const = default;
    constexpr std::strong_ordering operator<=>(const Magnitude& other) const {
        if (hi_ != other.hi_) {
            return hi_ <=> other.hi_;
        }
        return lo_ <=> other.lo_;
    }

  private:
    static constexpr uint64_t kLimb = 0xFFFF'FFFF;
    uint64_t hi_ = 0;
    uint64_t lo_ = 0;
};

struct Magnitude::Division {
    Magnitude quotient;
    uint32_t remainder = 0;
};

constexpr Magnitude::Division Magnitude::DividedBy(uint32_t divisor) const {
    const uint64_t limbs[4] = {hi_ >> 32, hi_ & kLimb, lo_ >> 32, lo_ & kLimb};
    uint64_t quotient[4] = {};
    uint64_t rest = 0;
    for (int i = 0; i < 4; ++i) {
        const uint64_t part = rest << 32 | limbs[i];
        quotient[i] = part / divisor;
        rest = part % divisor;
    }
    return {Magnitude(quotient[0] << 32 | quotient[1], quotient[2] << 32 | quotient[3]),
            static_cast<uint32_t>(rest)};
}

constexpr Magnitude Magnitude::operator/(uint32_t divisor) const {
    return DividedBy(divisor).quotient;
}

constexpr uint32_t Magnitude::operator%(uint32_t divisor) const {
    return DividedBy(divisor).remainder;
}

}  // namespace kelvo::number
