/*
 * Rates finished stats as square roots times integer products, rounding once at the end; a
 * negative root argument throws invalid_float_operation.
 */
#include "ratings.h"

#include "extended.h"

namespace varnholt {

// The bracketed integer products are 32-bit and enter extended arithmetic exactly.

std::int64_t end_rating(const fighter_stats& s)
{
    return round_even(checked_sqrt(s.spd) * (s.str * s.agl));
}

std::int64_t stun_rating(const fighter_stats& s)
{
    return round_even(checked_sqrt(s.spd) * ((s.str + 3 * s.kp) * (s.agl + s.chn - 10)));
}

std::int64_t end_percentage(const fighter_stats& s, std::int32_t total_aps, std::int32_t hgt)
{
    // With D = 0 the denominator is zero, and round_even throws on the resulting infinity or NaN;
    // a negative D already throws in checked_sqrt.
    const std::int32_t d = total_aps - hgt - 24;
    const extended numerator = checked_sqrt(s.spd) * (s.str * 100 * s.agl);
    const extended denominator = checked_sqrt(d) * ((d * 0.07156_ext) * d);
    return round_even(numerator / denominator);
}

std::int64_t scoring_rating(const fighter_stats& s)
{
    return round_even(checked_sqrt(s.agl) * (s.spd * s.spd));
}

} // namespace varnholt
