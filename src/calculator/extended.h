#pragma once

// Extended-precision arithmetic as the fighter rules demand: every operation rounded to a 64-bit
// significand, ties to even, nothing fused or reordered. Two back ends give the same results bit
// for bit: the x87 unit's 80-bit `long double` where the compiler has it, and an exact software
// model everywhere else (CMake's VARNHOLT_EXTENDED chooses). Code written against `extended`, its
// `_ext` constants and the functions below does not know which one runs.

#include "decimal_constant.h"
#include "errors.h"

#include <cstdint>
#include <string_view>

#if VARNHOLT_EXTENDED_SOFT
#include "soft_extended.h"
#else
#include <cmath>
#include <limits>
static_assert(std::numeric_limits<long double>::digits == 64,
    "the x87 back end needs the 80-bit extended long double; build with VARNHOLT_EXTENDED=soft");
#endif

namespace varnholt {

#if VARNHOLT_EXTENDED_SOFT

using extended = soft_extended;

constexpr extended extended_from_bits(const extended_bits& bits)
{
    return soft_extended::from_bits(bits);
}

#else

using extended = long double;

// Exact: the significand fits, and scaling by two loses nothing within the format's range.
constexpr extended extended_from_bits(const extended_bits& bits)
{
    extended x = static_cast<extended>(bits.significand);
    for (std::int32_t e = 63; e < bits.exponent; ++e) {
        x *= 2;
    }
    for (std::int32_t e = 63; e > bits.exponent; --e) {
        x /= 2;
    }
    return bits.negative ? -x : x;
}

inline extended square_root(extended x)
{
    return std::sqrt(x);
}

inline std::int64_t nearest_int64(extended x)
{
    return std::llrint(x); // the default rounding mode is to nearest, ties to even
}

inline std::int64_t toward_zero_int64(extended x)
{
    return static_cast<std::int64_t>(x);
}

#endif

// A decimal constant, rounded to the 64-bit significand at compile time as an x87 literal is:
// 0.43_ext.
template <char... text> consteval extended operator""_ext()
{
    constexpr char chars[] = { text... };
    return extended_from_bits(parse_decimal(std::string_view(chars, sizeof...(text))));
}

// Round: nearest integer, ties to even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2), as a 64-bit integer.
// A value with no 64-bit integer (NaN, infinity, out of range) is an invalid operation.
inline std::int64_t round_even(extended x)
{
    constexpr extended limit = 9223372036854775808.0_ext; // 2^63
    if (!(x > -limit && x < limit)) {
        throw invalid_float_operation();
    }
    return nearest_int64(x);
}

// Trunc: toward zero, as a 64-bit integer.
inline std::int64_t trunc_toward_zero(extended x)
{
    constexpr extended limit = 9223372036854775808.0_ext;
    if (!(x > -limit && x < limit)) {
        throw invalid_float_operation();
    }
    return toward_zero_int64(x);
}

// The correctly rounded extended square root; a negative argument is an error.
inline extended checked_sqrt(extended x)
{
    if (x < 0) {
        throw invalid_float_operation();
    }
    return square_root(x);
}

// A stat keeps the low 32 bits of a rounded value.
inline std::int32_t low32(std::int64_t x)
{
    return static_cast<std::int32_t>(x);
}

} // namespace varnholt
