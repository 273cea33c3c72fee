/*
 * Builds a fighter weighted towards STR, with a smaller SPD share and AGL taking the free APs left
 * over. The prologue fixes the free APs, the bias scales both shares, and the KP choice then
 * either takes KP out of STR or sets a smaller STR with KP on top. AGL is settled last, from the
 * finished STR, SPD and KP.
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
constexpr extended three = 3.0_ext;

template <typename Working>
fighter_stats clincher(std::int32_t total_aps, const fighter_inputs& in, Working& w)
{
    const prologue p = run_prologue(total_aps, in, clincher_prologue, w);
    const bias_multipliers m = select_bias(clincher_bias, in.choice.bias, w);
    fighter_stats s = stats_after(p);
    s.str = share(w, shared_stat::str, working_cause::none, p.free_aps, str_share, m.str);
    s.spd = share(w, shared_stat::spd, working_cause::none, p.free_aps, spd_share, m.spd);
    s.kp = no_kp(w);
    if (in.choice.kp == kp_level::a_little) {
        // A floored third, then a third of that rounded to nearest: STR 35 gives 11, then 3.67, so
        // KP 4; STR 5 gives 1, then 0.33, so KP 0. No tie can arise here, as an integer divided by
        // 3 never ends in a half.
        const std::int32_t third
            = third_down(s.str, "third of STR", working_cause::kp, "Round({STR} / 3 − 0.49999)", w);
        const extended ninth = third / three;
        s.kp = low32(round_even(ninth));
        w.rounded("KP", working_cause::kp, "Round({third of STR} / 3)", { third }, ninth, s.kp);
        s.str = take_kp_from_str(s, w);
    }
    if (in.choice.kp == kp_level::a_lot) {
        // KP comes on top of the smaller STR share, not out of it.
        s.str = share(w, shared_stat::str, working_cause::kp, p.free_aps, lot_str_share, m.str);
        s.kp = third_of_str_as_kp(s.str, w);
    }
    s.agl = free_aps_left_for_agl(p.free_aps, s, w);
    return s;
}

} // namespace

fighter_stats calc_clincher(std::int32_t total_aps, const fighter_inputs& in)
{
    no_working w;
    return clincher(total_aps, in, w);
}

fighter_stats calc_clincher(std::int32_t total_aps, const fighter_inputs& in, working_recorder& w)
{
    return clincher(total_aps, in, w);
}

} // namespace varnholt
