/*
 * Turns a Status into the total APs and supplies the floored third that the Clincher's small KP
 * starts from. Each calculation is a template over its recorder, and the public overloads differ
 * only in passing a no_working or the caller's working_recorder, so a figure is the same whether
 * or not its steps are kept.
 */
#include "aps.h"

#include "domain.h"
#include "extended.h"

#include <algorithm>

namespace varnholt {
namespace {

// Named here, outside the routines' templates, so that every compiler folds them.
constexpr extended bonus_divisor = 2.0_ext;
constexpr extended three = 3.0_ext;
// A full half would put multiples of 3 on a tie: 9 / 3 − 0.5 = 2.5 goes to the even 2, where
// 2.50001 gives 3.
constexpr extended just_under_half = 0.49999_ext;

template <typename Working> std::int32_t aps_over(std::int32_t status, Working& w)
{
    const std::int32_t capped = std::min(highest_distinct_status, status);
    w.step("Status counted", working_cause::none, "min({highest Status}, {Status})",
        { highest_distinct_status, status }, capped);
    // Negative below Status 4, which the max turns into a bonus of 0. Status 7 gives 1.5,
    // truncated to 1, so T is 70 + 7 + 1 = 78; the cap of 28 gives 12 and T = 110.
    const extended half = (capped - 4) / bonus_divisor;
    const std::int64_t bonus = std::max<std::int64_t>(0, trunc_toward_zero(half));
    w.step("bonus", working_cause::none, "max(0, Trunc(({Status counted} − 4) / 2))", { capped },
        bonus);
    const std::int32_t total = low32(70 + capped + bonus);
    w.step("T", working_cause::none, "70 + {Status counted} + {bonus}", { capped, bonus }, total);
    return total;
}

template <typename Working>
std::int32_t third_down_over(std::int32_t x, std::string_view quantity, working_cause cause,
    std::string_view rule, Working& w)
{
    // Subtracting just under a half makes Round act as floor for every integer x.
    const extended below = x / three - just_under_half;
    const std::int32_t third = low32(round_even(below));
    w.rounded(quantity, cause, rule, { x }, below, third);
    return third;
}

} // namespace

std::int32_t calc_aps(std::int32_t status)
{
    no_working w;
    return aps_over(status, w);
}

std::int32_t calc_aps(std::int32_t status, working_recorder& w)
{
    return aps_over(status, w);
}

std::int32_t third_down(std::int32_t x)
{
    no_working w;
    return third_down_over(x, {}, working_cause::none, {}, w);
}

std::int32_t third_down(std::int32_t x, std::string_view quantity, working_cause cause,
    std::string_view rule, working_recorder& w)
{
    return third_down_over(x, quantity, cause, rule, w);
}

} // namespace varnholt
