/*
 * Works out the stats of a Ropist: the shared prologue gives CND, CHN and the free APs, STR and
 * SPD take their shares, the KP level may change STR, KP and CHN, and AGL takes what is left. The
 * part of SPD that comes from a share stays apart from the fixed points until the end, because the
 * AGL step shows them separately.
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

template <typename Working>
fighter_stats ropist(std::int32_t total_aps, const fighter_inputs& in, Working& w)
{
    const prologue p = run_prologue(total_aps, in, ropist_prologue, w);
    const bias_multipliers m = select_bias(ropist_bias, in.choice.bias, w);
    fighter_stats s = stats_after(p);
    s.str = share(w, shared_stat::str, working_cause::none, p.free_aps, str_share, m.str);
    const std::int32_t spd_from_free_aps
        = share(w, shared_stat::spd, working_cause::none, p.free_aps, spd_share, m.spd);
    s.kp = no_kp(w);
    if (in.choice.kp == kp_level::a_little) {
        s.kp = little_kp(total_aps, 2, w);
    }
    if (in.choice.kp == kp_level::a_lot) {
        // This replaces the first STR share instead of adding to it, and must come before KP,
        // which is a third of the new STR. With 63 free APs and no bias, STR falls from 15 to 14
        // and KP is 4.
        s.str = share(w, shared_stat::str, working_cause::kp, p.free_aps, lot_str_share, m.str);
        s.kp = third_of_str_as_kp(s.str, w);
    }
    // The CHN raise is a bonus: no other stat pays for it.
    if (in.choice.kp != kp_level::none) {
        // Trunc drops the fraction, so KP 4 or 5 adds 1 and KP 6 adds 2.
        const std::int32_t chn = low32(s.chn + trunc_quotient(s.kp, 3));
        w.step("CHN", working_cause::kp, "{CHN} + Trunc({KP} / 3)", { s.chn, s.kp }, chn);
        s.chn = chn;
    }
    // The free APs were fixed before the CHN raise, so AGL does not shrink for it. In the example
    // above the SPD share is 16, and AGL gets 63 - 14 - 4 - 16 - 2 = 27.
    s.agl = p.free_aps - s.str - s.kp - spd_from_free_aps - fixed_spd;
    w.step("AGL", working_cause::none, "{free APs} − {STR} − {KP} − {SPD share} − {fixed SPD}",
        { p.free_aps, s.str, s.kp, spd_from_free_aps, fixed_spd }, s.agl);
    s.spd = spd_from_free_aps + fixed_spd;
    w.step("SPD", working_cause::none, "{SPD share} + {fixed SPD}",
        { spd_from_free_aps, fixed_spd }, s.spd);
    return s;
}

} // namespace

fighter_stats calc_ropist(std::int32_t total_aps, const fighter_inputs& in)
{
    no_working w;
    return ropist(total_aps, in, w);
}

fighter_stats calc_ropist(std::int32_t total_aps, const fighter_inputs& in, working_recorder& w)
{
    return ropist(total_aps, in, w);
}

} // namespace varnholt
