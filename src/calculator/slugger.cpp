/*
 * Splits a fighter's APs by one routine that runs either with a no_working object or with a
 * recorder, so both overloads take the same steps. STR and SPD start as shares of the free APs,
 * and the KP level then adjusts or replaces them. Each step reads and overwrites the same s, so
 * the order of calls is part of the rules.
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

template <typename Working>
fighter_stats slugger(std::int32_t total_aps, const fighter_inputs& in, Working& w)
{
    const prologue p = run_prologue(total_aps, in, slugger_prologue, w);
    const bias_multipliers m = select_bias(slugger_bias, in.choice.bias, w);
    fighter_stats s = stats_after(p);
    s.str = share(w, shared_stat::str, working_cause::none, p.free_aps, str_share, m.str);
    s.spd = share(w, shared_stat::spd, working_cause::none, p.free_aps, spd_share, m.spd);
    s.kp = no_kp(w);
    if (in.choice.kp == kp_level::a_little) {
        s.kp = little_kp(total_aps, 2, w);
        // Needs the new s.kp, so it must follow the line above.
        s.str = take_kp_from_str(s, w);
    }
    if (in.choice.kp == kp_level::a_lot) {
        // Starts again from the free APs: the 0.43 and 0.27 results are dropped, not scaled down.
        s.str = share(w, shared_stat::str, working_cause::kp, p.free_aps, lot_str_share, m.str);
        s.spd = share(w, shared_stat::spd, working_cause::kp, p.free_aps, lot_spd_share, m.spd);
        s.kp = third_of_str_as_kp(s.str, w);
        s.cnd = lower_cnd_for_kp(s.cnd, w);
        if (in.choice.bias == stat_bias::spd) {
            s.str = share(w, shared_stat::str, working_cause::bias, p.free_aps,
                lot_spd_bias_str_share, m.str);
            s.spd = share(w, shared_stat::spd, working_cause::bias, p.free_aps,
                lot_spd_bias_spd_share, m.spd);
            // STR has just changed from the 0.35 share to the 0.41 one, so KP is derived afresh;
            // CND is not lowered a second time.
            s.kp = third_of_str_as_kp(s.str, w);
        }
        apply_chn_level_again(s, in.choice.chn, w);
    }
    s.chn = raise_chn_by_half_kp(s, chn_ceiling, w);
    // Comes last because it reads the other stats in their final form.
    s.agl = remainder_for_agl(total_aps, p, in, s, w);
    return s;
}

} // namespace

fighter_stats calc_slugger(std::int32_t total_aps, const fighter_inputs& in)
{
    no_working w;
    return slugger(total_aps, in, w);
}

fighter_stats calc_slugger(std::int32_t total_aps, const fighter_inputs& in, working_recorder& w)
{
    return slugger(total_aps, in, w);
}

} // namespace varnholt
