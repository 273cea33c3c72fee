#pragma once

// The ratings of a fighter, one function per rating so that a caller can show
// each as soon as it is known: a failing square root leaves the later ones unshown.
// Each also comes with a working_recorder, which keeps its step (working.h).

#include "fighter.h"
#include "working.h"

#include <cstdint>

namespace varnholt {

// Round(sqrt(SPD) x (STR x AGL)).
std::int64_t end_rating(const fighter_stats& s);
std::int64_t end_rating(const fighter_stats& s, working_recorder& w);

// Round(sqrt(SPD) x ((STR + 3 x KP) x (AGL + CHN - 10))).
std::int64_t stun_rating(const fighter_stats& s);
std::int64_t stun_rating(const fighter_stats& s, working_recorder& w);

// The unrounded end value as a percentage of 0.07156 x D^2.5, with D = T - HGT - 24.
std::int64_t end_percentage(const fighter_stats& s, std::int32_t total_aps, std::int32_t hgt);
std::int64_t end_percentage(
    const fighter_stats& s, std::int32_t total_aps, std::int32_t hgt, working_recorder& w);

// Round(sqrt(AGL) x (SPD x SPD)).
std::int64_t scoring_rating(const fighter_stats& s);
std::int64_t scoring_rating(const fighter_stats& s, working_recorder& w);

} // namespace varnholt
