#pragma once

// The x87 unit's extended arithmetic in software, for CPUs without it: a 64-bit significand and a
// wide exponent. Each operation is evaluated exactly in 128-bit integers and rounded once, to
// nearest with ties to even, which is what the x87 unit does at its 64-bit precision. The fighter
// figures never leave binary exponents -6 to 19, so overflow, underflow and subnormals are not
// modelled: the exponent simply has room to spare. Zeros keep their sign; infinities and NaN
// behave as on the x87 unit, so that an invalid operation is still caught where it was.

#include "extended_bits.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

namespace varnholt {

namespace soft_detail {
__extension__ typedef unsigned __int128 uint128;
} // namespace soft_detail

class soft_extended {
public:
    constexpr soft_extended() = default;

    // Exact, as a conversion of an integer to the 80-bit format is.
    template <typename Integer, std::enable_if_t<std::is_integral_v<Integer>, int> = 0>
    constexpr soft_extended(Integer value) // NOLINT(google-explicit-constructor)
    {
        auto magnitude = static_cast<std::uint64_t>(value);
        if constexpr (std::is_signed_v<Integer>) {
            if (value < 0) {
                negative_ = true;
                magnitude = 0 - magnitude;
            }
        }
        if (magnitude != 0) {
            const int zeros = std::countl_zero(magnitude);
            significand_ = magnitude << zeros;
            exponent_ = 63 - zeros;
        }
    }

    // Exact: every double has a 64-bit significand.
    soft_extended(double value) // NOLINT(google-explicit-constructor)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        negative_ = (bits >> 63) != 0;
        const auto biased = static_cast<std::int32_t>((bits >> 52) & 0x7ff);
        const std::uint64_t fraction = bits & ((std::uint64_t { 1 } << 52) - 1);
        if (biased == 0x7ff) {
            kind_ = fraction == 0 ? kind::infinite : kind::nan;
        } else if (biased != 0) {
            significand_ = (fraction | (std::uint64_t { 1 } << 52)) << 11;
            exponent_ = biased - 1023;
        } else if (fraction != 0) {
            const int zeros = std::countl_zero(fraction);
            significand_ = fraction << zeros;
            exponent_ = -1011 - zeros;
        }
    }

    static constexpr soft_extended from_bits(const extended_bits& bits)
    {
        return finite(bits.negative, bits.significand, bits.exponent);
    }
    static constexpr soft_extended infinity(bool negative = false)
    {
        soft_extended x;
        x.kind_ = kind::infinite;
        x.negative_ = negative;
        return x;
    }
    static constexpr soft_extended quiet_nan()
    {
        soft_extended x;
        x.kind_ = kind::nan;
        return x;
    }

    // Meaningful for finite values only.
    constexpr extended_bits bits() const { return { negative_, significand_, exponent_ }; }
    constexpr bool is_nan() const { return kind_ == kind::nan; }
    constexpr bool is_infinite() const { return kind_ == kind::infinite; }
    constexpr bool is_zero() const { return kind_ == kind::finite && significand_ == 0; }

    // Rounded to nearest, ties to even.
    explicit operator double() const;

    friend constexpr soft_extended operator-(soft_extended x)
    {
        x.negative_ = !x.negative_;
        return x;
    }

    friend constexpr soft_extended operator+(soft_extended a, soft_extended b)
    {
        if (!a.is_nonzero_finite() || !b.is_nonzero_finite()) {
            return special_sum(a, b);
        }
        if (compare_magnitude(a, b) < 0) {
            std::swap(a, b);
        }
        // Both significands in the upper half of 128 bits; any bit of the smaller one shifted out
        // is kept as a sticky bit at the bottom, far below the rounding position.
        const std::int32_t gap = a.exponent_ - b.exponent_;
        const uint128 larger = uint128 { a.significand_ } << 63;
        uint128 smaller = uint128 { b.significand_ } << 63;
        if (gap >= 127) {
            smaller = 1;
        } else if (gap > 0) {
            const bool lost = (smaller & ((uint128 { 1 } << gap) - 1)) != 0;
            smaller = (smaller >> gap) | uint128 { lost };
        }
        const uint128 sum = a.negative_ == b.negative_ ? larger + smaller : larger - smaller;
        if (sum == 0) {
            return {}; // x - x is +0 when rounding to nearest
        }
        return round_to_64(a.negative_, sum, a.exponent_ + 1);
    }

    friend constexpr soft_extended operator-(soft_extended a, soft_extended b) { return a + -b; }

    friend constexpr soft_extended operator*(soft_extended a, soft_extended b)
    {
        const bool negative = a.negative_ != b.negative_;
        if (!a.is_nonzero_finite() || !b.is_nonzero_finite()) {
            return special_product(a, b, negative);
        }
        return round_to_64(
            negative, uint128 { a.significand_ } * b.significand_, a.exponent_ + b.exponent_ + 1);
    }

    friend constexpr soft_extended operator/(soft_extended a, soft_extended b)
    {
        const bool negative = a.negative_ != b.negative_;
        if (!a.is_nonzero_finite() || !b.is_nonzero_finite()) {
            return special_quotient(a, b, negative);
        }
        const uint128 numerator = uint128 { a.significand_ } << 64;
        uint128 quotient = numerator / b.significand_;
        uint128 remainder = numerator - quotient * b.significand_;
        std::int32_t exponent = a.exponent_ - b.exponent_ + 1;
        // A 64-bit quotient gets one more bit, so that the bit below the last kept one is known.
        if ((quotient >> 64) == 0) {
            quotient <<= 1;
            remainder <<= 1;
            if (remainder >= b.significand_) {
                remainder -= b.significand_;
                quotient |= 1;
            }
            --exponent;
        }
        return round_to_64(negative, (quotient << 62) | uint128 { remainder != 0 }, exponent);
    }

    friend soft_extended square_root(soft_extended x);

    // Round and Trunc to a 64-bit integer, for values below 2^63 in magnitude.
    friend constexpr std::int64_t nearest_int64(soft_extended x)
    {
        if (!x.is_nonzero_finite() || x.exponent_ < -1 || x.exponent_ > 62) {
            return x.is_zero() || x.exponent_ < -1 ? 0 : integer_indefinite;
        }
        const int shift = 63 - x.exponent_;
        const uint128 value = x.significand_;
        auto magnitude = static_cast<std::uint64_t>(value >> shift);
        const uint128 rest = value & ((uint128 { 1 } << shift) - 1);
        const uint128 half = uint128 { 1 } << (shift - 1);
        if (rest > half || (rest == half && (magnitude & 1) != 0)) {
            ++magnitude;
        }
        return with_sign(x.negative_, magnitude);
    }
    friend constexpr std::int64_t toward_zero_int64(soft_extended x)
    {
        if (!x.is_nonzero_finite() || x.exponent_ < 0 || x.exponent_ > 62) {
            return x.is_zero() || x.exponent_ < 0 ? 0 : integer_indefinite;
        }
        return with_sign(x.negative_, x.significand_ >> (63 - x.exponent_));
    }

    friend constexpr bool operator==(soft_extended a, soft_extended b)
    {
        return is_ordered(a, b) && compare(a, b) == 0;
    }
    friend constexpr bool operator!=(soft_extended a, soft_extended b) { return !(a == b); }
    friend constexpr bool operator<(soft_extended a, soft_extended b)
    {
        return is_ordered(a, b) && compare(a, b) < 0;
    }
    friend constexpr bool operator>(soft_extended a, soft_extended b) { return b < a; }
    friend constexpr bool operator<=(soft_extended a, soft_extended b)
    {
        return is_ordered(a, b) && compare(a, b) <= 0;
    }
    friend constexpr bool operator>=(soft_extended a, soft_extended b) { return b <= a; }

private:
    using uint128 = soft_detail::uint128;
    enum class kind : std::uint8_t { finite, infinite, nan };

    // The x87 unit's answer for a value with no 64-bit integer.
    static constexpr std::int64_t integer_indefinite = std::numeric_limits<std::int64_t>::min();
    // Far beyond any figure; past it a result is taken as infinite or zero.
    static constexpr std::int32_t exponent_limit = 1 << 24;

    static constexpr soft_extended finite(
        bool negative, std::uint64_t significand, std::int32_t exponent)
    {
        if (exponent > exponent_limit) {
            return infinity(negative);
        }
        soft_extended x;
        x.negative_ = negative;
        if (significand != 0 && exponent >= -exponent_limit) {
            x.significand_ = significand;
            x.exponent_ = exponent;
        }
        return x;
    }

    // value x 2^(exponent - 127), value nonzero: to 64 bits, ties to even.
    static constexpr soft_extended round_to_64(bool negative, uint128 value, std::int32_t exponent)
    {
        const auto high_word = static_cast<std::uint64_t>(value >> 64);
        const int zeros = high_word != 0 ? std::countl_zero(high_word)
                                         : 64 + std::countl_zero(static_cast<std::uint64_t>(value));
        value <<= zeros;
        exponent -= zeros;
        auto kept = static_cast<std::uint64_t>(value >> 64);
        const auto dropped = static_cast<std::uint64_t>(value);
        constexpr std::uint64_t half = std::uint64_t { 1 } << 63;
        if (dropped > half || (dropped == half && (kept & 1) != 0)) {
            ++kept;
            if (kept == 0) {
                kept = half;
                ++exponent;
            }
        }
        return finite(negative, kept, exponent);
    }

    static constexpr std::int64_t with_sign(bool negative, std::uint64_t magnitude)
    {
        return static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
    }

    constexpr bool is_nonzero_finite() const { return kind_ == kind::finite && significand_ != 0; }

    // Zero, finite, infinite in that order of size; NaN is never compared.
    static constexpr int compare_magnitude(const soft_extended& a, const soft_extended& b)
    {
        const auto rank
            = [](const soft_extended& x) { return x.is_infinite() ? 2 : (x.is_zero() ? 0 : 1); };
        if (rank(a) != rank(b)) {
            return rank(a) < rank(b) ? -1 : 1;
        }
        if (rank(a) != 1 || (a.exponent_ == b.exponent_ && a.significand_ == b.significand_)) {
            return 0;
        }
        if (a.exponent_ != b.exponent_) {
            return a.exponent_ < b.exponent_ ? -1 : 1;
        }
        return a.significand_ < b.significand_ ? -1 : 1;
    }
    static constexpr bool is_ordered(const soft_extended& a, const soft_extended& b)
    {
        return !a.is_nan() && !b.is_nan();
    }
    static constexpr int compare(const soft_extended& a, const soft_extended& b)
    {
        if (a.is_zero() && b.is_zero()) {
            return 0;
        }
        if (a.negative_ != b.negative_) {
            return a.negative_ ? -1 : 1;
        }
        const int magnitude = compare_magnitude(a, b);
        return a.negative_ ? -magnitude : magnitude;
    }

    static constexpr soft_extended special_sum(const soft_extended& a, const soft_extended& b)
    {
        if (a.is_nan() || b.is_nan()) {
            return quiet_nan();
        }
        if (a.is_infinite() && b.is_infinite()) {
            return a.negative_ == b.negative_ ? a : quiet_nan();
        }
        if (a.is_infinite() || b.is_zero()) {
            if (a.is_zero()) {
                return a.negative_ && b.negative_ ? -soft_extended {} : soft_extended {};
            }
            return a;
        }
        return b;
    }
    static constexpr soft_extended special_product(
        const soft_extended& a, const soft_extended& b, bool negative)
    {
        if (a.is_nan() || b.is_nan() || (a.is_infinite() && b.is_zero())
            || (a.is_zero() && b.is_infinite())) {
            return quiet_nan();
        }
        if (a.is_infinite() || b.is_infinite()) {
            return infinity(negative);
        }
        return negative ? -soft_extended {} : soft_extended {};
    }
    static constexpr soft_extended special_quotient(
        const soft_extended& a, const soft_extended& b, bool negative)
    {
        if (a.is_nan() || b.is_nan() || (a.is_infinite() && b.is_infinite())
            || (a.is_zero() && b.is_zero())) {
            return quiet_nan();
        }
        if (a.is_infinite() || b.is_zero()) {
            return infinity(negative);
        }
        return negative ? -soft_extended {} : soft_extended {};
    }

    std::uint64_t significand_ = 0;
    std::int32_t exponent_ = 0;
    bool negative_ = false;
    kind kind_ = kind::finite;
};

namespace soft_detail {

// The integer square root of a value of 127 or 128 bits: a double's estimate, one Newton step
// (which leaves it at most one too large), then exact corrections.
inline std::uint64_t integer_sqrt(uint128 value)
{
    const auto high_word = static_cast<double>(static_cast<std::uint64_t>(value >> 64));
    const double estimate = std::sqrt(high_word) * 4294967296.0;
    constexpr std::uint64_t largest = ~std::uint64_t { 0 };
    uint128 root
        = estimate >= 18446744073709551616.0 ? largest : static_cast<std::uint64_t>(estimate);
    root = (root + value / root) >> 1;
    auto r = static_cast<std::uint64_t>(root > largest ? largest : root);
    while (uint128 { r } * r > value) {
        --r;
    }
    while (value - uint128 { r } * r > 2 * uint128 { r }) {
        ++r;
    }
    return r;
}

} // namespace soft_detail

inline soft_extended square_root(soft_extended x)
{
    if (x.is_nan() || (x.negative_ && !x.is_zero())) {
        return soft_extended::quiet_nan();
    }
    if (!x.is_nonzero_finite()) {
        return x;
    }
    // Shift so that the exponent left over is even and the radicand has 127 or 128 bits.
    const int shift = (x.exponent_ & 1) != 0 ? 64 : 63;
    const soft_detail::uint128 radicand = soft_detail::uint128 { x.significand_ } << shift;
    std::uint64_t root = soft_detail::integer_sqrt(radicand);
    std::int32_t exponent = (x.exponent_ - 63 - shift) / 2 + 63;
    // The root is never exactly halfway: round up when (root + 1/2)^2 < radicand.
    if (radicand - soft_detail::uint128 { root } * root > root) {
        ++root;
        if (root == 0) {
            root = std::uint64_t { 1 } << 63;
            ++exponent;
        }
    }
    return soft_extended::finite(false, root, exponent);
}

inline soft_extended::operator double() const
{
    constexpr std::uint64_t sign_bit = std::uint64_t { 1 } << 63;
    constexpr std::uint64_t infinite_bits = std::uint64_t { 0x7ff } << 52;
    std::uint64_t bits = 0;
    if (kind_ == kind::nan) {
        bits = infinite_bits | (std::uint64_t { 1 } << 51);
    } else if (kind_ == kind::infinite || exponent_ > 1023) {
        bits = infinite_bits;
    } else if (significand_ != 0) {
        // 53 bits for a normal double, fewer for a subnormal one; nothing at all below half the
        // smallest subnormal.
        const int shift = exponent_ >= -1022 ? 11 : 11 + (-1022 - exponent_);
        if (shift <= 64) {
            const uint128 value = significand_;
            auto kept = static_cast<std::uint64_t>(value >> shift);
            const uint128 rest = value & ((uint128 { 1 } << shift) - 1);
            const uint128 half = uint128 { 1 } << (shift - 1);
            if (rest > half || (rest == half && (kept & 1) != 0)) {
                ++kept;
            }
            // A subnormal that rounds up to 2^52 lands on the smallest normal by itself.
            if (exponent_ < -1022) {
                bits = kept;
            } else {
                std::int32_t exponent = exponent_;
                if (kept == (std::uint64_t { 1 } << 53)) {
                    kept >>= 1;
                    ++exponent;
                }
                bits = exponent > 1023 ? infinite_bits
                                       : (static_cast<std::uint64_t>(exponent + 1023) << 52)
                        | (kept & ((std::uint64_t { 1 } << 52) - 1));
            }
        }
    }
    bits |= negative_ ? sign_bit : 0;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace varnholt
