/*
 * Splits a Balanced fighter's APs: STR and SPD are shares of the free APs scaled by the bias, KP
 * follows its level, and AGL takes what is left of the total. CHN gains half of KP, so KP must be
 * final before CHN, and CHN before AGL.
 */
#include "aps.h"
#include "frame.h"
#include "templates.h"

#include <algorithm>

namespace varnholt {
namespace {

constexpr prologue_constants balanced_prologue { 14, 9, -1, +1 };
constexpr bias_table balanced_bias { { 1.2, 0.9 }, { 0.9, 1.15 }, { 0.9, 0.9 } };
constexpr extended even_share = 0.33_ext;

// The STR and SPD shares with "A lot", by Stat Bias button.
struct lot_shares {
    extended str;
    extended spd;
};
constexpr lot_shares lot_default { 0.28_ext, 0.28_ext }; // also the AGL bias
constexpr lot_shares lot_str_bias { 0.26_ext, 0.27_ext };
constexpr extended lot_spd_bias_spd = 0.32_ext; // STR keeps the default share
constexpr lot_shares lot_no_bias { 0.27_ext, 0.31_ext };
constexpr std::int64_t chn_ceiling = 16;

} // namespace

fighter_stats calc_balanced(std::int32_t total_aps, const fighter_inputs& in)
{
    const prologue p = run_prologue(total_aps, in, balanced_prologue);
    const bias_multipliers m = select_bias(balanced_bias, in.choice.bias);
    fighter_stats s = stats_after(p);
    s.str = share(p.free_aps, even_share, m.str);
    s.spd = share(p.free_aps, even_share, m.spd);
    s.kp = 0;
    if (in.choice.kp == kp_level::a_little) {
        s.kp = little_kp(total_aps, 2);
        s.str -= s.kp;
    }
    if (in.choice.kp == kp_level::a_lot) {
        s.str = share(p.free_aps, lot_default.str, m.str);
        s.spd = share(p.free_aps, lot_default.spd, m.spd);
        s.kp = third_down(s.str);
        s.cnd -= 1;
        if (in.choice.bias == stat_bias::str) {
            s.str = share(p.free_aps, lot_str_bias.str, m.str);
            s.spd = share(p.free_aps, lot_str_bias.spd, m.spd);
            s.kp = third_down(s.str);
        }
        // This bias changes SPD alone, so the KP taken from the default STR share still holds; the
        // branches that replace STR have to derive KP again.
        if (in.choice.bias == stat_bias::spd) {
            s.spd = share(p.free_aps, lot_spd_bias_spd, m.spd);
        }
        if (in.choice.bias == stat_bias::none) {
            s.str = share(p.free_aps, lot_no_bias.str, m.str);
            s.spd = share(p.free_aps, lot_no_bias.spd, m.spd);
            s.kp = third_down(s.str);
        }
        apply_chn_level_again(s, in.choice.chn);
    }
    // KP 7 adds 3, so CHN 12 becomes 15 while CHN 15 stops at 16. The ceiling applies even when KP
    // is 0.
    s.chn = low32(std::min(chn_ceiling, s.chn + trunc_quotient(s.kp, 2)));
    // Counted from total_aps, not free_aps, because CHN and CND may have changed since the
    // prologue.
    s.agl = total_aps - s.chn - s.cnd - p.hgt - in.cut_cost() - s.str - s.kp - s.spd;
    return s;
}

} // namespace varnholt
