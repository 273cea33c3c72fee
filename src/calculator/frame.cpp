/*
 * Settles CND and CHN from the total APs, adjusts each for its chosen level, and takes both, with
 * HGT and the cut cost, from T to get the free APs that a template shares out. The template's
 * constants supply the bases and the CHN adjustments, while the CND adjustment grows with T. Both
 * public overloads run the same routine, one of them with a recorder.
 */
#include "frame.h"

namespace varnholt {
namespace {

template <typename Working>
prologue prologue_over(std::int32_t total_aps, const fighter_inputs& in,
    const prologue_constants& constants, Working& w)
{
    prologue p {};
    p.hgt = in.height;
    // T = 100 gives 30 / 12 = 2.5, which rounds to the even 2 before the base is added.
    p.cnd = round_quotient(total_aps - 70, 12) + constants.cnd_base;
    w.step("CND", working_cause::none, "Round(({T} − 70) / 12) + {CND base}",
        { total_aps, constants.cnd_base }, p.cnd);
    if (in.choice.cnd == level::low) {
        const std::int32_t amount = round_quotient(total_aps - 30, 40);
        // The step is recorded before the update, because its operand is CND as it stood before
        // the level.
        w.step("CND", working_cause::cnd, "{CND} − Round(({T} − 30) / 40)", { p.cnd, total_aps },
            p.cnd - amount);
        p.cnd -= amount;
    }
    if (in.choice.cnd == level::high) {
        const std::int32_t amount = round_quotient(total_aps - 30, 40);
        w.step("CND", working_cause::cnd, "{CND} + Round(({T} − 30) / 40)", { p.cnd, total_aps },
            p.cnd + amount);
        p.cnd += amount;
    }
    p.chn = round_quotient(total_aps - 70, 20) + constants.chn_base;
    w.step("CHN", working_cause::none, "Round(({T} − 70) / 20) + {CHN base}",
        { total_aps, constants.chn_base }, p.chn);
    if (in.choice.chn == level::low) {
        // The Low adjustment is a signed number that is added; it is negated just for the text, so
        // -2 reads as "CHN − 2".
        w.step("CHN", working_cause::chn, "{CHN} − {CHN Low amount}",
            { p.chn, -constants.chn_low_adjustment }, p.chn + constants.chn_low_adjustment);
        p.chn += constants.chn_low_adjustment;
    }
    if (in.choice.chn == level::high) {
        w.step("CHN", working_cause::chn, "{CHN} + {CHN High amount}",
            { p.chn, constants.chn_high_adjustment }, p.chn + constants.chn_high_adjustment);
        p.chn += constants.chn_high_adjustment;
    }
    // This must follow the level adjustments, so that a raised CND or CHN is paid for out of the
    // free APs.
    p.free_aps = total_aps - p.chn - p.cnd - p.hgt - in.cut_cost();
    w.step("free APs", working_cause::none, "{T} − {CHN} − {CND} − {HGT} − {cut cost}",
        { total_aps, p.chn, p.cnd, p.hgt, in.cut_cost() }, p.free_aps);
    return p;
}

} // namespace

prologue run_prologue(
    std::int32_t total_aps, const fighter_inputs& in, const prologue_constants& constants)
{
    no_working w;
    return prologue_over(total_aps, in, constants, w);
}

prologue run_prologue(std::int32_t total_aps, const fighter_inputs& in,
    const prologue_constants& constants, working_recorder& w)
{
    return prologue_over(total_aps, in, constants, w);
}

} // namespace varnholt
