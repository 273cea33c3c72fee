/*
 * Builds a fighter that puts more of the free APs into SPD than into STR and leaves the rest to
 * AGL. The KP choice decides who pays: a small KP shrinks the AGL remainder, a large one comes out
 * of SPD. AGL therefore has to be computed after KP and SPD are final.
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

template <typename Working>
fighter_stats dancer(std::int32_t total_aps, const fighter_inputs& in, Working& w)
{
    const prologue p = run_prologue(total_aps, in, dancer_prologue, w);
    const bias_multipliers m = select_bias(dancer_bias, in.choice.bias, w);
    fighter_stats s = stats_after(p);
    s.str = share(w, shared_stat::str, working_cause::none, p.free_aps, str_share, m.str);
    s.spd = share(w, shared_stat::spd, working_cause::none, p.free_aps, spd_share, m.spd);
    s.kp = no_kp(w);
    if (in.choice.kp == kp_level::a_little) {
        s.kp = little_kp(total_aps, 2, w); // AGL pays for it
    }
    if (in.choice.kp == kp_level::a_lot) {
        s.kp = third_of_str_as_kp(s.str, w);
        // SPD pays, so AGL stays as without KP
        w.step("SPD", working_cause::kp, "{SPD} − {KP}", { s.spd, s.kp }, s.spd - s.kp);
        // Subtracted only after the step is recorded, as that step lists the SPD before payment.
        // With 60 free APs, STR 12 and SPD 23, KP is 4 and SPD drops to 19, so AGL stays at 25.
        s.spd -= s.kp;
    }
    s.agl = free_aps_left_for_agl(p.free_aps, s, w);
    return s;
}

} // namespace

fighter_stats calc_dancer(std::int32_t total_aps, const fighter_inputs& in)
{
    no_working w;
    return dancer(total_aps, in, w);
}

fighter_stats calc_dancer(std::int32_t total_aps, const fighter_inputs& in, working_recorder& w)
{
    return dancer(total_aps, in, w);
}

} // namespace varnholt
