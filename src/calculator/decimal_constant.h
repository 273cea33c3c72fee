#pragma once

// Decimal text to the nearest value with a 64-bit significand, ties to even, computed exactly with
// big integers. It gives what the compiler gives an x87 `long double` literal, but without going
// through any wider floating format, where a second rounding could change the last bit.

#include "extended_bits.h"

#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace varnholt {
namespace decimal_detail {

// An unsigned integer of up to 768 bits, enough for 80 significant digits with a decimal exponent
// of up to 100 either way, shifted by the 66 bits the rounding needs.
class big_uint {
public:
    static constexpr int limb_count = 24;

    constexpr explicit big_uint(std::uint32_t value) { limbs_[0] = value; }

    constexpr void multiply_add(std::uint32_t factor, std::uint32_t addend)
    {
        std::uint64_t carry = addend;
        for (auto& limb : limbs_) {
            const std::uint64_t product = std::uint64_t { limb } * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        check(carry == 0);
    }

    constexpr void shift_left(int bits)
    {
        for (; bits >= 32; bits -= 32) {
            check(limbs_[limb_count - 1] == 0);
            for (int i = limb_count - 1; i > 0; --i) {
                limbs_[at(i)] = limbs_[at(i - 1)];
            }
            limbs_[0] = 0;
        }
        if (bits > 0) {
            check(limbs_[limb_count - 1] >> (32 - bits) == 0);
            for (int i = limb_count - 1; i > 0; --i) {
                limbs_[at(i)] = (limbs_[at(i)] << bits) | (limbs_[at(i - 1)] >> (32 - bits));
            }
            limbs_[0] <<= bits;
        }
    }

    constexpr void subtract(const big_uint& other)
    {
        std::uint64_t borrow = 0;
        for (int i = 0; i < limb_count; ++i) {
            const std::uint64_t difference
                = std::uint64_t { limbs_[at(i)] } - other.limbs_[at(i)] - borrow;
            limbs_[at(i)] = static_cast<std::uint32_t>(difference);
            borrow = (difference >> 32) & 1;
        }
    }

    constexpr int bit_length() const
    {
        for (int i = limb_count - 1; i >= 0; --i) {
            if (limbs_[at(i)] != 0) {
                return 32 * i + static_cast<int>(std::bit_width(limbs_[at(i)]));
            }
        }
        return 0;
    }

    constexpr int compare(const big_uint& other) const
    {
        for (int i = limb_count - 1; i >= 0; --i) {
            if (limbs_[at(i)] != other.limbs_[at(i)]) {
                return limbs_[at(i)] < other.limbs_[at(i)] ? -1 : 1;
            }
        }
        return 0;
    }

private:
    static constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }
    static constexpr void check(bool fits)
    {
        if (!fits) {
            throw std::out_of_range("decimal constant out of the supported range");
        }
    }

    std::array<std::uint32_t, limb_count> limbs_ {};
};

// The digits as one integer and the power of ten that scales it.
struct decimal_number {
    big_uint digits { 0 };
    int power_of_ten = 0;
};

constexpr bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr std::uint32_t digit_value(char c)
{
    return static_cast<std::uint32_t>(c - '0');
}

constexpr decimal_number read_decimal(std::string_view text)
{
    constexpr int most_significant_digits = 80;
    constexpr int largest_power = 100;
    decimal_number number;
    int significant_digits = 0;
    bool seen_digit = false;
    bool seen_point = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        const char c = text[i];
        if (c == '.' && !seen_point) {
            seen_point = true;
        } else if (is_digit(c)) {
            seen_digit = true;
            if (significant_digits > 0 || c != '0') {
                ++significant_digits;
            }
            number.digits.multiply_add(10, digit_value(c));
            number.power_of_ten -= seen_point ? 1 : 0;
        } else if (c != '\'') {
            throw std::invalid_argument("not a decimal constant");
        }
    }
    int exponent = 0;
    if (i < text.size()) {
        const bool negative = i + 1 < text.size() && text[i + 1] == '-';
        i += (i + 1 < text.size() && (text[i + 1] == '-' || text[i + 1] == '+')) ? 2U : 1U;
        if (i == text.size()) {
            throw std::invalid_argument("decimal constant without exponent digits");
        }
        for (; i < text.size(); ++i) {
            if (!is_digit(text[i]) || exponent > largest_power) {
                throw std::invalid_argument("bad exponent in a decimal constant");
            }
            exponent = exponent * 10 + static_cast<int>(digit_value(text[i]));
        }
        exponent = negative ? -exponent : exponent;
    }
    number.power_of_ten += exponent;
    if (!seen_digit || significant_digits > most_significant_digits
        || number.power_of_ten > largest_power || number.power_of_ten < -largest_power) {
        throw std::invalid_argument("decimal constant out of the supported range");
    }
    return number;
}

} // namespace decimal_detail

// "0.43", "9223372036854775808.0", "1e19": the value rounded once to 64 significant bits.
constexpr extended_bits parse_decimal(std::string_view text)
{
    using decimal_detail::big_uint;
    const auto number = decimal_detail::read_decimal(text);
    big_uint numerator = number.digits;
    big_uint denominator { 1 };
    for (int i = 0; i < number.power_of_ten; ++i) {
        numerator.multiply_add(10, 0);
    }
    for (int i = 0; i < -number.power_of_ten; ++i) {
        denominator.multiply_add(10, 0);
    }
    if (numerator.bit_length() == 0) {
        return {};
    }
    // Scale one side so that numerator / denominator lies in [1, 2); the scale is the exponent.
    int exponent = numerator.bit_length() - denominator.bit_length();
    if (exponent > 0) {
        denominator.shift_left(exponent);
    } else {
        numerator.shift_left(-exponent);
    }
    if (numerator.compare(denominator) < 0) {
        numerator.shift_left(1);
        --exponent;
    }
    // Long division, one bit of the significand at a time; what remains decides the rounding.
    std::uint64_t significand = 0;
    for (int bit = 0; bit < 64; ++bit) {
        significand <<= 1;
        if (numerator.compare(denominator) >= 0) {
            numerator.subtract(denominator);
            significand |= 1;
        }
        numerator.shift_left(1);
    }
    const int remainder_against_half = numerator.compare(denominator);
    if (remainder_against_half > 0 || (remainder_against_half == 0 && (significand & 1) != 0)) {
        ++significand;
        if (significand == 0) {
            significand = std::uint64_t { 1 } << 63;
            ++exponent;
        }
    }
    return { false, significand, exponent };
}

} // namespace varnholt
