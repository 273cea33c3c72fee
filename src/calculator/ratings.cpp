/*
 * Rates a finished set of stats: each rating multiplies a square root by integer products, and the
 * percentage also divides by a reference value that depends on T and HGT. A negative number under
 * a root, or a result that fits no 64-bit integer, throws invalid_float_operation before the step
 * is recorded. Each rating has one routine template behind its two public overloads, and no state
 * passes between ratings.
 */
#include "ratings.h"

#include "extended.h"

namespace varnholt {
namespace {

// Named here, outside the routines' templates, so that every compiler folds it.
constexpr extended reference_coefficient = 0.07156_ext;

// The bracketed integer products are 32-bit and enter extended arithmetic exactly.

template <typename Working> std::int64_t end_over(const fighter_stats& s, Working& w)
{
    const extended root = checked_sqrt(s.spd);
    // The integer product is formed first and the root multiplied in once, so there is a single
    // extended rounding before round_even. SPD 17, STR 25 and AGL 11 give 4.1231 × 275 = 1133.85,
    // so 1134.
    const extended product = root * (s.str * s.agl);
    const std::int64_t end = round_even(product);
    w.rounded("end", working_cause::none, "Round({sqrt(SPD)} × ({STR} × {AGL}))",
        { as_real(root), s.str, s.agl }, product, end);
    return end;
}

template <typename Working> std::int64_t stun_over(const fighter_stats& s, Working& w)
{
    const extended root = checked_sqrt(s.spd);
    // With KP 8 and CHN 20 added to those stats, the brackets are 49 and 21, and 4.1231 × 1029
    // rounds to 4243.
    const extended product = root * ((s.str + 3 * s.kp) * (s.agl + s.chn - 10));
    const std::int64_t stun = round_even(product);
    w.rounded("stun", working_cause::none,
        "Round({sqrt(SPD)} × (({STR} + 3 × {KP}) × ({AGL} + {CHN} − 10)))",
        { as_real(root), s.str, s.kp, s.agl, s.chn }, product, stun);
    return stun;
}

template <typename Working>
std::int64_t percentage_over(
    const fighter_stats& s, std::int32_t total_aps, std::int32_t hgt, Working& w)
{
    // A negative D throws at its square root below; D = 0 makes the denominator zero, and
    // round_even then rejects the infinite or NaN quotient.
    const std::int32_t d = total_aps - hgt - 24;
    w.step("D", working_cause::none, "{T} − {HGT} − 24", { total_aps, hgt }, d);
    const extended root = checked_sqrt(s.spd);
    const extended numerator = root * (s.str * 100 * s.agl);
    // Keep the grouping: each product is rounded to extended in turn, so another order could
    // change the last bit. T = 100 and HGT 10 give D = 66 and a denominator of about 2532.4; the
    // stats above then rate 113385 / 2532.4, which rounds to 45.
    const extended denominator = checked_sqrt(d) * ((d * reference_coefficient) * d);
    const extended quotient = numerator / denominator;
    const std::int64_t percent = round_even(quotient);
    // The whole denominator is one placeholder, filled by one value.
    w.rounded("end_percent", working_cause::none,
        "Round(({sqrt(SPD)} × ({STR} × 100 × {AGL})) / ({sqrt(D) × ((D × 0.07156) × D)}))",
        { as_real(root), s.str, s.agl, as_real(denominator) }, quotient, percent);
    return percent;
}

template <typename Working> std::int64_t scoring_over(const fighter_stats& s, Working& w)
{
    const extended root = checked_sqrt(s.agl);
    const extended product = root * (s.spd * s.spd);
    const std::int64_t scoring = round_even(product);
    // SPD is passed twice because the text has two placeholders for it.
    w.rounded("scoring", working_cause::none, "Round({sqrt(AGL)} × ({SPD} × {SPD}))",
        { as_real(root), s.spd, s.spd }, product, scoring);
    return scoring;
}

} // namespace

std::int64_t end_rating(const fighter_stats& s)
{
    no_working w;
    return end_over(s, w);
}

std::int64_t end_rating(const fighter_stats& s, working_recorder& w)
{
    return end_over(s, w);
}

std::int64_t stun_rating(const fighter_stats& s)
{
    no_working w;
    return stun_over(s, w);
}

std::int64_t stun_rating(const fighter_stats& s, working_recorder& w)
{
    return stun_over(s, w);
}

std::int64_t end_percentage(const fighter_stats& s, std::int32_t total_aps, std::int32_t hgt)
{
    no_working w;
    return percentage_over(s, total_aps, hgt, w);
}

std::int64_t end_percentage(
    const fighter_stats& s, std::int32_t total_aps, std::int32_t hgt, working_recorder& w)
{
    return percentage_over(s, total_aps, hgt, w);
}

std::int64_t scoring_rating(const fighter_stats& s)
{
    no_working w;
    return scoring_over(s, w);
}

std::int64_t scoring_rating(const fighter_stats& s, working_recorder& w)
{
    return scoring_over(s, w);
}

} // namespace varnholt
