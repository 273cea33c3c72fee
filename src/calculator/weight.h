#pragma once

#include "extended.h"
#include "working.h"

#include <cstdint>

namespace varnholt {

// The fighter's weight from STR, AGL, build offset (-3 .. 3) and HGT.
std::int64_t calc_weight(
    std::int32_t str, std::int32_t agl, std::int32_t build_offset, std::int32_t hgt);

// The same, keeping each step (working.h).
std::int64_t calc_weight(std::int32_t str, std::int32_t agl, std::int32_t build_offset,
    std::int32_t hgt, working_recorder& w);

// The part of the weight that STR and AGL alone decide, with its two square roots. A sweep that
// weighs a fighter at several builds takes it once: on the software extended type it is about
// half of the weight's cost.
struct weight_of_stats {
    extended factor;
};

weight_of_stats calc_weight_of_stats(std::int32_t str, std::int32_t agl);

// The same weight as calc_weight, from the part of STR and AGL.
std::int64_t calc_weight(const weight_of_stats& stats, std::int32_t build_offset, std::int32_t hgt);

} // namespace varnholt
