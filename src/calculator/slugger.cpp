/*
 * Takes CND and CHN from the shared prologue, shares out STR and SPD, then lets KP raise CHN. The
 * KP level can still change STR, SPD, CND and CHN, so AGL is worked out last, from total APs.
 */
#include "aps.h"
#include "frame.h"
#include "templates.h"

#include <algorithm>

namespace varnholt {
namespace {

constexpr prologue_constants slugger_prologue { 14, 9, -1, +1 };
constexpr bias_table slugger_bias { { 1.1, 0.9 }, { 0.8, 1.3 }, { 0.9, 0.9 } };
constexpr extended str_share = 0.43_ext;
constexpr extended spd_share = 0.27_ext;
constexpr extended lot_str_share = 0.35_ext;
constexpr extended lot_spd_share = 0.25_ext;
constexpr extended lot_spd_bias_str_share = 0.41_ext;
constexpr extended lot_spd_bias_spd_share = 0.24_ext;
constexpr std::int64_t chn_ceiling = 18;

} // namespace

fighter_stats calc_slugger(std::int32_t total_aps, const fighter_inputs& in)
{
    const prologue p = run_prologue(total_aps, in, slugger_prologue);
    const bias_multipliers m = select_bias(slugger_bias, in.choice.bias);
    fighter_stats s = stats_after(p);
    s.str = share(p.free_aps, str_share, m.str);
    s.spd = share(p.free_aps, spd_share, m.spd);
    s.kp = 0;
    if (in.choice.kp == kp_level::a_little) {
        s.kp = little_kp(total_aps, 2);
        // KP is paid for out of STR here, not out of AGL.
        s.str -= s.kp;
    }
    if (in.choice.kp == kp_level::a_lot) {
        s.str = share(p.free_aps, lot_str_share, m.str);
        s.spd = share(p.free_aps, lot_spd_share, m.spd);
        s.kp = third_down(s.str);
        s.cnd -= 1;
        if (in.choice.bias == stat_bias::spd) {
            // SPD bias replaces the shares just set, so KP has to be derived again from the new
            // STR.
            s.str = share(p.free_aps, lot_spd_bias_str_share, m.str);
            s.spd = share(p.free_aps, lot_spd_bias_spd_share, m.spd);
            s.kp = third_down(s.str);
        }
        apply_chn_level_again(s, in.choice.chn);
    }
    // CHN 16 with KP 7 gives 16 + 3 = 19, held to 18.
    s.chn = low32(std::min(chn_ceiling, s.chn + trunc_quotient(s.kp, 2)));
    // The prologue's free APs no longer fit once CND or CHN has changed, so the current values are
    // subtracted instead.
    s.agl = total_aps - s.chn - s.cnd - p.hgt - in.cut_cost() - s.str - s.kp - s.spd;
    return s;
}

} // namespace varnholt
