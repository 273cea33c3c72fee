/*
 * Splits total APs into six stats without reading the KP choice. CND is settled first; STR, SPD
 * and CHN are then cut from the free APs, and KP follows from STR. AGL takes the remainder and
 * must come last, so that the stats, HGT and the cut cost add up to total APs.
 */
#include "aps.h"
#include "frame.h"
#include "templates.h"

namespace varnholt {
namespace {

constexpr bias_table flasher_bias { { 1.1, 0.9 }, { 0.9, 1.1 }, { 0.95, 0.7 } };
constexpr std::int32_t cnd_base = 6;
constexpr extended str_share = 0.31_ext;
constexpr extended spd_share = 0.21_ext;
constexpr extended chn_share = 0.25_ext;
constexpr std::int32_t spd_bias_cnd_points = 2;
constexpr std::int32_t agl_bias_chn_points = 2;

std::int32_t level_amount(std::int32_t total_aps)
{
    return round_quotient(total_aps - 30, 30);
}

} // namespace

fighter_stats calc_flasher(std::int32_t total_aps, const fighter_inputs& in)
{
    const std::int32_t hgt = in.height;
    fighter_stats s;
    // Ties go to even: 100 APs give 30 / 20 = 1.5, so 2 + 6 = 8.
    s.cnd = round_quotient(total_aps - 70, 20) + cnd_base;
    if (in.choice.cnd == level::low) {
        s.cnd -= level_amount(total_aps);
    }
    if (in.choice.cnd == level::high) {
        s.cnd += level_amount(total_aps);
    }
    // CHN is not paid for here: it is derived from the free APs below.
    std::int32_t free_aps = total_aps - s.cnd - hgt - in.cut_cost();
    const bias_multipliers m = select_bias(flasher_bias, in.choice.bias);
    if (in.choice.bias == stat_bias::spd) {
        s.cnd += spd_bias_cnd_points;
        // Taken off before the shares below, so the other stats pay for the two CND points.
        free_aps -= spd_bias_cnd_points;
    }
    s.str = share(free_aps, str_share, m.str);
    s.spd = share(free_aps, spd_share, m.spd);
    // HGT costs a point from 18 up: 17 / 35 rounds to 0, 18 / 35 to 1.
    s.chn = (low32(round_even(free_aps * chn_share)) - round_quotient(hgt, 35))
        - round_quotient(100 - total_aps, 20);
    if (in.choice.chn == level::low) {
        s.chn -= level_amount(total_aps);
    }
    if (in.choice.chn == level::high) {
        s.chn += level_amount(total_aps);
    }
    if (in.choice.bias == stat_bias::agl) {
        s.chn -= agl_bias_chn_points;
    }
    s.kp = third_down(s.str);
    s.agl = free_aps - s.str - s.kp - s.spd - s.chn;
    return s;
}

} // namespace varnholt
