#pragma once

// Extended-precision arithmetic as the fighter rules demand: every operation
// rounded to a 64-bit significand, ties to even, nothing fused or reordered.

#include "errors.h"

#include <cmath>
#include <cstdint>
#include <limits>

#if !(defined(__x86_64__) || defined(__i386__))
#error "Varnholt needs the x87 80-bit extended long double (x86 or x86-64)."
#endif

static_assert(std::numeric_limits<long double>::digits == 64,
    "long double must be the 80-bit extended format with a 64-bit significand");

namespace varnholt {

using extended = long double;

// Round: nearest integer, ties to even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2), as a 64-bit integer.
// A value with no 64-bit integer (NaN, infinity, out of range) is an invalid operation.
inline std::int64_t round_even(extended x)
{
    constexpr extended limit = 9223372036854775808.0L; // 2^63
    if (!(x > -limit && x < limit)) {
        throw invalid_float_operation();
    }
    return std::llrint(x); // the default rounding mode is to nearest, ties to even
}

// Trunc: toward zero, as a 64-bit integer.
inline std::int64_t trunc_toward_zero(extended x)
{
    constexpr extended limit = 9223372036854775808.0L;
    if (!(x > -limit && x < limit)) {
        throw invalid_float_operation();
    }
    return static_cast<std::int64_t>(x);
}

// The correctly rounded extended square root; a negative argument is an error.
inline extended checked_sqrt(extended x)
{
    if (x < 0) {
        throw invalid_float_operation();
    }
    return std::sqrt(x);
}

// A stat keeps the low 32 bits of a rounded value.
inline std::int32_t low32(std::int64_t x)
{
    return static_cast<std::int32_t>(x);
}

} // namespace varnholt
