/*
 * Starts from the shared prologue, shares out STR and SPD, and gives AGL what is left of the free
 * APs. KP is 0, a figure based on total APs, or derived from STR, and it also raises CHN.
 */
#include "aps.h"
#include "frame.h"
#include "templates.h"

namespace varnholt {
namespace {

constexpr prologue_constants ropist_prologue { 14, 8, -1, +1 };
constexpr bias_table ropist_bias { { 1.2, 0.9 }, { 0.7, 1.2 }, { 0.7, 1.0 } };
constexpr extended str_share = 0.24_ext;
constexpr extended lot_str_share = 0.22_ext;
constexpr extended spd_share = 0.26_ext;
constexpr std::int32_t fixed_spd = 2;

} // namespace

fighter_stats calc_ropist(std::int32_t total_aps, const fighter_inputs& in)
{
    const prologue p = run_prologue(total_aps, in, ropist_prologue);
    const bias_multipliers m = select_bias(ropist_bias, in.choice.bias);
    fighter_stats s = stats_after(p);
    s.str = share(p.free_aps, str_share, m.str);
    const std::int32_t spd_from_free_aps = share(p.free_aps, spd_share, m.spd);
    s.kp = 0;
    if (in.choice.kp == kp_level::a_little) {
        s.kp = little_kp(total_aps, 2);
    }
    if (in.choice.kp == kp_level::a_lot) {
        // The smaller STR share must replace the first one before KP is derived from it.
        s.str = share(p.free_aps, lot_str_share, m.str);
        s.kp = third_down(s.str);
    }
    // The CHN raise is a bonus: no other stat pays for it.
    if (in.choice.kp != kp_level::none) {
        // A KP of 4 gives 4 / 3, cut to 1 extra CHN.
        s.chn = low32(s.chn + trunc_quotient(s.kp, 3));
    }
    // The two fixed SPD points come out of AGL here.
    s.agl = p.free_aps - s.str - s.kp - spd_from_free_aps - fixed_spd;
    s.spd = spd_from_free_aps + fixed_spd;
    return s;
}

} // namespace varnholt
