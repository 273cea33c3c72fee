/*
 * Works out the stats of a Sissy: the shared prologue gives CND, CHN and the free APs, STR and SPD
 * take their shares, KP depends on its level and on STR, and AGL gets the rest. STR must be final
 * before KP is chosen, since it limits or sets it.
 */
#include "aps.h"
#include "frame.h"
#include "templates.h"

namespace varnholt {
namespace {

constexpr prologue_constants sissy_prologue { 15, 10, -2, +1 };
constexpr bias_table sissy_bias { { 1.6, 0.9 }, { 1.0, 1.2 }, { 1.0, 0.8 } };
constexpr extended str_share = 0.08_ext;
constexpr extended spd_share = 0.4_ext;

template <typename Working>
fighter_stats sissy(std::int32_t total_aps, const fighter_inputs& in, Working& w)
{
    const prologue p = run_prologue(total_aps, in, sissy_prologue, w);
    const bias_multipliers m = select_bias(sissy_bias, in.choice.bias, w);
    fighter_stats s = stats_after(p);
    s.str = share(w, shared_stat::str, working_cause::none, p.free_aps, str_share, m.str);
    s.spd = share(w, shared_stat::spd, working_cause::none, p.free_aps, spd_share, m.spd);
    s.kp = no_kp(w);
    if (in.choice.kp == kp_level::a_little) {
        // A little KP is never more than a third of STR.
        s.kp = little_kp(total_aps, 1, w);
        // The comparison uses the overload that takes no recorder, so a third of STR is recorded
        // just when it replaces the first figure. T = 100 gives KP 2 + 1 = 3, but STR 5 allows 1.
        if (third_down(s.str) < s.kp) {
            s.kp = third_of_str_as_kp(s.str, w);
        }
    }
    if (in.choice.kp == kp_level::a_lot) {
        s.kp = third_of_str_as_kp(s.str, w);
    }
    // KP is not taken from STR here, so AGL pays for it.
    s.agl = free_aps_left_for_agl(p.free_aps, s, w);
    return s;
}

} // namespace

fighter_stats calc_sissy(std::int32_t total_aps, const fighter_inputs& in)
{
    no_working w;
    return sissy(total_aps, in, w);
}

fighter_stats calc_sissy(std::int32_t total_aps, const fighter_inputs& in, working_recorder& w)
{
    return sissy(total_aps, in, w);
}

} // namespace varnholt
