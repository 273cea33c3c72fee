/*
 * Builds a fighter whose STR and SPD start from equal shares of the free APs, with AGL taking what
 * remains. The prologue and the bias multipliers come first, then the shares, the KP choice, CHN
 * and finally AGL, each stage reading what the earlier ones left in one fighter_stats. The public
 * overloads run the same template, with or without recording the working.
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

template <typename Working>
fighter_stats balanced(std::int32_t total_aps, const fighter_inputs& in, Working& w)
{
    constexpr working_cause kp = working_cause::kp;
    constexpr working_cause bias = working_cause::bias;
    const prologue p = run_prologue(total_aps, in, balanced_prologue, w);
    const bias_multipliers m = select_bias(balanced_bias, in.choice.bias, w);
    fighter_stats s = stats_after(p);
    s.str = share(w, shared_stat::str, working_cause::none, p.free_aps, even_share, m.str);
    s.spd = share(w, shared_stat::spd, working_cause::none, p.free_aps, even_share, m.spd);
    s.kp = no_kp(w);
    // KP is sized from the total APs, not from STR, but STR is what gets lowered for it; SPD keeps
    // its share.
    if (in.choice.kp == kp_level::a_little) {
        s.kp = little_kp(total_aps, 2, w);
        s.str = take_kp_from_str(s, w);
    }
    // These shares are taken afresh from the free APs and replace the even ones. An AGL bias
    // matches none of the inner branches and keeps the defaults.
    if (in.choice.kp == kp_level::a_lot) {
        s.str = share(w, shared_stat::str, kp, p.free_aps, lot_default.str, m.str);
        s.spd = share(w, shared_stat::spd, kp, p.free_aps, lot_default.spd, m.spd);
        s.kp = third_of_str_as_kp(s.str, w);
        s.cnd = lower_cnd_for_kp(s.cnd, w);
        if (in.choice.bias == stat_bias::str) {
            s.str = share(w, shared_stat::str, bias, p.free_aps, lot_str_bias.str, m.str);
            s.spd = share(w, shared_stat::spd, bias, p.free_aps, lot_str_bias.spd, m.spd);
            // KP is derived from STR, so it is set again whenever STR is replaced; the SPD branch
            // leaves STR alone and keeps its KP.
            s.kp = third_of_str_as_kp(s.str, w);
        }
        if (in.choice.bias == stat_bias::spd) {
            s.spd = share(w, shared_stat::spd, bias, p.free_aps, lot_spd_bias_spd, m.spd);
        }
        if (in.choice.bias == stat_bias::none) {
            s.str = share(w, shared_stat::str, kp, p.free_aps, lot_no_bias.str, m.str);
            s.spd = share(w, shared_stat::spd, kp, p.free_aps, lot_no_bias.spd, m.spd);
            s.kp = third_of_str_as_kp(s.str, w);
        }
        apply_chn_level_again(s, in.choice.chn, w);
    }
    // Needs the final KP, so it follows every KP branch. AGL comes after it, because a raised CHN
    // changes what remains.
    s.chn = raise_chn_by_half_kp(s, chn_ceiling, w);
    s.agl = remainder_for_agl(total_aps, p, in, s, w);
    return s;
}

} // namespace

fighter_stats calc_balanced(std::int32_t total_aps, const fighter_inputs& in)
{
    no_working w;
    return balanced(total_aps, in, w);
}

fighter_stats calc_balanced(std::int32_t total_aps, const fighter_inputs& in, working_recorder& w)
{
    return balanced(total_aps, in, w);
}

} // namespace varnholt
