/*
 * Derives CND and CHN from total APs and their levels, then subtracts both, HGT and the cut cost,
 * so a raised level leaves fewer free APs.
 */
#include "frame.h"

namespace varnholt {

prologue run_prologue(
    std::int32_t total_aps, const fighter_inputs& in, const prologue_constants& constants)
{
    prologue p {};
    p.hgt = in.height;
    // At 100 APs, 30 / 12 = 2.5 is a tie and rounds to 2.
    p.cnd = round_quotient(total_aps - 70, 12) + constants.cnd_base;
    if (in.choice.cnd == level::low) {
        p.cnd -= round_quotient(total_aps - 30, 40);
    }
    if (in.choice.cnd == level::high) {
        p.cnd += round_quotient(total_aps - 30, 40);
    }
    p.chn = round_quotient(total_aps - 70, 20) + constants.chn_base;
    if (in.choice.chn == level::low) {
        p.chn += constants.chn_low_adjustment;
    }
    if (in.choice.chn == level::high) {
        p.chn += constants.chn_high_adjustment;
    }
    p.free_aps = total_aps - p.chn - p.cnd - p.hgt - in.cut_cost();
    return p;
}

} // namespace varnholt
