/*
 * Builds on the shared prologue, leaving its CND and CHN untouched. STR and SPD are shares of the
 * free APs, KP depends on its level, and AGL takes the rest.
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

} // namespace

fighter_stats calc_sissy(std::int32_t total_aps, const fighter_inputs& in)
{
    const prologue p = run_prologue(total_aps, in, sissy_prologue);
    const bias_multipliers m = select_bias(sissy_bias, in.choice.bias);
    fighter_stats s = stats_after(p);
    // The product is not rounded between factors: 60 free APs with STR bias give 4.8 x 1.6 = 7.68,
    // so 8.
    s.str = share(p.free_aps, str_share, m.str);
    s.spd = share(p.free_aps, spd_share, m.spd);
    s.kp = 0;
    if (in.choice.kp == kp_level::a_little) {
        // A little KP is never more than a third of STR.
        s.kp = little_kp(total_aps, 1);
        if (third_down(s.str) < s.kp) {
            s.kp = third_down(s.str);
        }
    }
    if (in.choice.kp == kp_level::a_lot) {
        s.kp = third_down(s.str);
    }
    s.agl = p.free_aps - s.str - s.kp - s.spd;
    return s;
}

} // namespace varnholt
