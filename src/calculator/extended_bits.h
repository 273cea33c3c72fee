#pragma once

#include <cstdint>

namespace varnholt {

// A finite extended value taken apart: significand x 2^(exponent - 63). A nonzero significand has
// its top bit set, as in the 80-bit format; the exponent is wider than that format's.
struct extended_bits {
    bool negative = false;
    std::uint64_t significand = 0;
    std::int32_t exponent = 0;

    friend bool operator==(const extended_bits&, const extended_bits&) = default;
};

} // namespace varnholt
