#pragma once

#include <cstdint>

namespace varnholt {

// The fighter's weight from STR, AGL, build offset (-3 .. 3) and HGT.
std::int64_t calc_weight(
    std::int32_t str, std::int32_t agl, std::int32_t build_offset, std::int32_t hgt);

} // namespace varnholt
