/*
 * Splits a Clincher's free APs into bias-scaled STR and SPD shares, a KP that is derived from STR,
 * and AGL as the remainder. AGL comes last so that the four still add up to free_aps after STR and
 * KP have changed.
 */
#include "aps.h"
#include "frame.h"
#include "templates.h"

namespace varnholt {
namespace {

constexpr prologue_constants clincher_prologue { 14, 9, -1, +1 };
constexpr bias_table clincher_bias { { 1.2, 1.0 }, { 0.9, 1.2 }, { 0.8, 1.05 } };
constexpr extended str_share = 0.63_ext;
constexpr extended lot_str_share = 0.45_ext;
constexpr extended spd_share = 0.22_ext;

} // namespace

fighter_stats calc_clincher(std::int32_t total_aps, const fighter_inputs& in)
{
    const prologue p = run_prologue(total_aps, in, clincher_prologue);
    const bias_multipliers m = select_bias(clincher_bias, in.choice.bias);
    fighter_stats s = stats_after(p);
    s.str = share(p.free_aps, str_share, m.str);
    s.spd = share(p.free_aps, spd_share, m.spd);
    s.kp = 0;
    if (in.choice.kp == kp_level::a_little) {
        // The first third rounds down and the second to nearest: STR 53 gives 17, then KP 6, which
        // leaves STR 47.
        s.kp = low32(round_even(third_down(s.str) / 3.0_ext));
        s.str -= s.kp;
    }
    if (in.choice.kp == kp_level::a_lot) {
        // KP comes on top of the smaller STR share, not out of it.
        s.str = share(p.free_aps, lot_str_share, m.str);
        s.kp = third_down(s.str);
    }
    s.agl = p.free_aps - s.str - s.kp - s.spd;
    return s;
}

} // namespace varnholt
