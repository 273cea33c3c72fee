/*
 * Splits a Dancer's free APs into bias-scaled STR and SPD shares, a KP set by its level, and AGL
 * as the remainder. STR never pays for KP; the level decides whether AGL or SPD does.
 */
#include "aps.h"
#include "frame.h"
#include "templates.h"

namespace varnholt {
namespace {

constexpr prologue_constants dancer_prologue { 15, 10, -2, +1 };
constexpr bias_table dancer_bias { { 1.3, 0.9 }, { 1.0, 1.1 }, { 0.9, 0.9 } };
constexpr extended str_share = 0.2_ext;
constexpr extended spd_share = 0.39_ext;

} // namespace

fighter_stats calc_dancer(std::int32_t total_aps, const fighter_inputs& in)
{
    const prologue p = run_prologue(total_aps, in, dancer_prologue);
    const bias_multipliers m = select_bias(dancer_bias, in.choice.bias);
    fighter_stats s = stats_after(p);
    s.str = share(p.free_aps, str_share, m.str);
    s.spd = share(p.free_aps, spd_share, m.spd);
    s.kp = 0;
    if (in.choice.kp == kp_level::a_little) {
        s.kp = little_kp(total_aps, 2); // AGL pays for it
    }
    if (in.choice.kp == kp_level::a_lot) {
        // STR 20 gives KP 6, and SPD drops by the same 6.
        s.kp = third_down(s.str);
        s.spd -= s.kp; // SPD pays, so AGL stays as without KP
    }
    s.agl = p.free_aps - s.str - s.kp - s.spd;
    return s;
}

} // namespace varnholt
