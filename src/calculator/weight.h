#pragma once

#include <cstdint>

namespace varnholt {

// The fighter's weight from STR, AGL, build offset (-3 .. 3) and HGT.
std::int64_t calc_weight(
    std::int32_t str, std::int32_t agl, std::int32_t build_offset, std::int32_t hgt);

// The square roots the weight takes of STR and AGL. A sweep that weighs one fighter at several
// builds takes them once: on the software extended type they are most of the weight's cost.
struct weight_roots {
    double str = 0;
    double agl = 0;
};

weight_roots calc_weight_roots(std::int32_t str, std::int32_t agl);

// The same weight as calc_weight, from the roots of STR and AGL.
std::int64_t calc_weight(const weight_roots& roots, std::int32_t build_offset, std::int32_t hgt);

} // namespace varnholt
