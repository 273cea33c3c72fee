/*
 * Works out the stats of a Flasher from the total APs and the checked inputs. CND is settled
 * first; T less CND, HGT and the cut cost gives the free APs. STR, SPD and CHN start as portions
 * of these, KP follows from the finished STR, and AGL takes the remainder, so the steps must keep
 * their order. One routine template serves both public overloads, which keeps the plain and the
 * recorded figures on the same formulas.
 */
#include "aps.h"
#include "frame.h"
#include "templates.h"

namespace varnholt {
namespace {

// Rows go by bias button, STR, SPD, AGL; within a row the STR multiplier comes before the SPD one.
// With no bias the table is not read and both multipliers are 1.
constexpr bias_table flasher_bias { { 1.1, 0.9 }, { 0.9, 1.1 }, { 0.95, 0.7 } };
constexpr std::int32_t cnd_base = 6;
constexpr extended str_share = 0.31_ext;
constexpr extended spd_share = 0.21_ext;
constexpr extended chn_share = 0.25_ext;
constexpr std::int32_t spd_bias_cnd_points = 2;
constexpr std::int32_t agl_bias_chn_points = 2;

std::int32_t level_amount(std::int32_t total_aps)
{
    // Ties go to even: T = 75 gives 1.5 and so 2, T = 105 gives 2.5 and also 2. Below T = 15 the
    // result is negative, so Low then raises the stat and High lowers it.
    return round_quotient(total_aps - 30, 30);
}

// The rules of a level's step for CND or CHN.
struct level_rules {
    // The texts name their placeholders in the order at_level passes the values: the stat, then T.
    std::string_view quantity;
    working_cause cause;
    std::string_view lowered;
    std::string_view raised;
};

constexpr level_rules cnd_level { "CND", working_cause::cnd, "{CND} − Round(({T} − 30) / 30)",
    "{CND} + Round(({T} − 30) / 30)" };
constexpr level_rules chn_level { "CHN", working_cause::chn, "{CHN} − Round(({T} − 30) / 30)",
    "{CHN} + Round(({T} − 30) / 30)" };

// A level's amount for CND or CHN, added for High and taken for Low.
template <typename Working>
std::int32_t at_level(
    const level_rules& rules, std::int32_t stat, level chosen, std::int32_t total_aps, Working& w)
{
    if (chosen == level::low) {
        const std::int32_t lowered = stat - level_amount(total_aps);
        w.step(rules.quantity, rules.cause, rules.lowered, { stat, total_aps }, lowered);
        return lowered;
    }
    if (chosen == level::high) {
        const std::int32_t raised = stat + level_amount(total_aps);
        w.step(rules.quantity, rules.cause, rules.raised, { stat, total_aps }, raised);
        return raised;
    }
    return stat;
}

template <typename Working>
fighter_stats flasher(std::int32_t total_aps, const fighter_inputs& in, Working& w)
{
    const std::int32_t hgt = in.height;
    fighter_stats s;
    s.cnd = round_quotient(total_aps - 70, 20) + cnd_base;
    w.step("CND", working_cause::none, "Round(({T} − 70) / 20) + {CND base}",
        { total_aps, cnd_base }, s.cnd);
    s.cnd = at_level(cnd_level, s.cnd, in.choice.cnd, total_aps, w);
    // CHN is not paid for here: it is derived from the free APs below.
    std::int32_t free_aps = total_aps - s.cnd - hgt - in.cut_cost();
    w.step("free APs", working_cause::none, "{T} − {CND} − {HGT} − {cut cost}",
        { total_aps, s.cnd, hgt, in.cut_cost() }, free_aps);
    const bias_multipliers m = select_bias(flasher_bias, in.choice.bias, w);
    if (in.choice.bias == stat_bias::spd) {
        w.step("CND", working_cause::bias, "{CND} + {SPD bias points}",
            { s.cnd, spd_bias_cnd_points }, s.cnd + spd_bias_cnd_points);
        s.cnd += spd_bias_cnd_points;
        w.step("free APs", working_cause::bias, "{free APs} − {SPD bias points}",
            { free_aps, spd_bias_cnd_points }, free_aps - spd_bias_cnd_points);
        // CND has gained these points, so the free APs give them up, and before the shares are
        // taken: STR, SPD and CHN are portions of the reduced figure.
        free_aps -= spd_bias_cnd_points;
    }
    s.str = share(w, shared_stat::str, working_cause::none, free_aps, str_share, m.str);
    s.spd = share(w, shared_stat::spd, working_cause::none, free_aps, spd_share, m.spd);
    const extended chn_portion = free_aps * chn_share;
    // The last term changes sign at T = 100: T = 140 gives Round(-2) and so adds 2 to CHN, while T
    // = 60 takes 2 away.
    s.chn = (low32(round_even(chn_portion)) - round_quotient(hgt, 35))
        - round_quotient(100 - total_aps, 20);
    w.step("CHN", working_cause::none,
        "(Round({free APs} × {CHN share}) − Round({HGT} / 35)) − Round((100 − {T}) / 20)",
        { free_aps, as_decimal(chn_share), hgt, total_aps }, s.chn);
    s.chn = at_level(chn_level, s.chn, in.choice.chn, total_aps, w);
    if (in.choice.bias == stat_bias::agl) {
        w.step("CHN", working_cause::bias, "{CHN} − {AGL bias points}",
            { s.chn, agl_bias_chn_points }, s.chn - agl_bias_chn_points);
        // AGL is the remainder below, so it gains the points CHN loses here.
        s.chn -= agl_bias_chn_points;
    }
    // The KP choice is not read: KP is a third of STR whatever it says.
    s.kp = third_of_str_as_kp(s.str, w);
    // With T = 100, HGT 10, a low cut, average levels and no bias, CND is 8 and the free APs 81;
    // STR 25, SPD 17, CHN 20 and KP 8 leave AGL 11.
    s.agl = free_aps - s.str - s.kp - s.spd - s.chn;
    w.step("AGL", working_cause::none, "{free APs} − {STR} − {KP} − {SPD} − {CHN}",
        { free_aps, s.str, s.kp, s.spd, s.chn }, s.agl);
    return s;
}

} // namespace

fighter_stats calc_flasher(std::int32_t total_aps, const fighter_inputs& in)
{
    no_working w;
    return flasher(total_aps, in, w);
}

fighter_stats calc_flasher(std::int32_t total_aps, const fighter_inputs& in, working_recorder& w)
{
    return flasher(total_aps, in, w);
}

} // namespace varnholt
