#pragma once

// What the template routines share: the prologue, the bias multipliers and the
// rounded share of the free APs.

#include "aps.h"
#include "extended.h"
#include "fighter.h"
#include "working.h"

#include <algorithm>
#include <cstdint>

namespace varnholt {

struct prologue_constants {
    std::int32_t cnd_base;
    std::int32_t chn_base;
    std::int32_t chn_low_adjustment;
    std::int32_t chn_high_adjustment;
};

struct prologue {
    std::int32_t hgt;
    std::int32_t cnd;
    std::int32_t chn;
    std::int32_t free_aps;
};

// HGT, CND, CHN and the free APs, for every template but Flasher.
prologue run_prologue(
    std::int32_t total_aps, const fighter_inputs& in, const prologue_constants& constants);
prologue run_prologue(std::int32_t total_aps, const fighter_inputs& in,
    const prologue_constants& constants, working_recorder& w);
inline prologue run_prologue(std::int32_t total_aps, const fighter_inputs& in,
    const prologue_constants& constants, no_working&)
{
    return run_prologue(total_aps, in, constants);
}

// The stats as the prologue leaves them: CND and CHN set, the rest still to be shared out.
inline fighter_stats stats_after(const prologue& p)
{
    fighter_stats s;
    s.cnd = p.cnd;
    s.chn = p.chn;
    return s;
}

// With "A lot", some templates apply the CHN level a second time: Low lowers CHN by one more,
// High raises it by one more.
template <typename Working> void apply_chn_level_again(fighter_stats& s, level chn, Working& w)
{
    if (chn == level::low) {
        w.step("CHN", working_cause::chn, "{CHN} − 1", { s.chn }, s.chn - 1);
        s.chn -= 1;
    }
    if (chn == level::high) {
        w.step("CHN", working_cause::chn, "{CHN} + 1", { s.chn }, s.chn + 1);
        s.chn += 1;
    }
}

// Round(quotient) of an integer by an exact divisor, the division in extended precision.
inline std::int32_t round_quotient(std::int32_t numerator, std::int32_t divisor)
{
    return low32(round_even(static_cast<extended>(numerator) / divisor));
}

// Trunc(quotient) of an integer by an exact divisor, the division in extended precision.
inline std::int64_t trunc_quotient(std::int32_t numerator, std::int32_t divisor)
{
    return trunc_toward_zero(static_cast<extended>(numerator) / divisor);
}

// The STR and SPD bias multipliers: IEEE doubles, widened exactly when used.
struct bias_multipliers {
    double str = 1.0;
    double spd = 1.0;
};

// A template's multiplier pairs for the STR, SPD and AGL bias buttons.
struct bias_table {
    bias_multipliers str_bias;
    bias_multipliers spd_bias;
    bias_multipliers agl_bias;
};

inline bias_multipliers bias_pair(const bias_table& table, stat_bias bias)
{
    switch (bias) {
    case stat_bias::str:
        return table.str_bias;
    case stat_bias::spd:
        return table.spd_bias;
    case stat_bias::agl:
        return table.agl_bias;
    case stat_bias::none:
        break;
    }
    return {};
}

template <typename Working>
bias_multipliers select_bias(const bias_table& table, stat_bias bias, Working& w)
{
    const bias_multipliers m = bias_pair(table, bias);
    const working_cause cause = bias == stat_bias::none ? working_cause::none : working_cause::bias;
    w.step("STR bias multiplier", cause, "{STR bias multiplier}", { as_decimal(m.str) },
        as_decimal(m.str));
    w.step("SPD bias multiplier", cause, "{SPD bias multiplier}", { as_decimal(m.spd) },
        as_decimal(m.spd));
    return m;
}

// The stat a share of the free APs goes to, with the bias multiplier it is taken by.
enum class shared_stat { str, spd };

// Round((free APs x coefficient) x multiplier), each product rounded to extended in that order.
template <typename Working>
std::int32_t share(Working& w, shared_stat stat, working_cause cause, std::int32_t free_aps,
    extended coefficient, double multiplier)
{
    const extended portion = free_aps * coefficient;
    const extended product = portion * static_cast<extended>(multiplier);
    const std::int32_t result = low32(round_even(product));
    if (stat == shared_stat::str) {
        w.rounded("STR", cause, "Round(({free APs} × {STR share}) × {STR bias multiplier})",
            { free_aps, as_decimal(coefficient), as_decimal(multiplier) }, product, result);
    } else {
        w.rounded("SPD", cause, "Round(({free APs} × {SPD share}) × {SPD bias multiplier})",
            { free_aps, as_decimal(coefficient), as_decimal(multiplier) }, product, result);
    }
    return result;
}

// The KP of "A little" in most templates: Round((T - 70) / 20) + extra.
template <typename Working>
std::int32_t little_kp(std::int32_t total_aps, std::int32_t extra, Working& w)
{
    const std::int32_t kp = round_quotient(total_aps - 70, 20) + extra;
    w.step("KP", working_cause::kp, "Round(({T} − 70) / 20) + {KP base}", { total_aps, extra }, kp);
    return kp;
}

// STR pays for the KP of "A little".
template <typename Working> std::int32_t take_kp_from_str(const fighter_stats& s, Working& w)
{
    w.step("STR", working_cause::kp, "{STR} − {KP}", { s.str, s.kp }, s.str - s.kp);
    return s.str - s.kp;
}

// The KP of "A lot" in every template: a third of STR, rounded down.
template <typename Working> std::int32_t third_of_str_as_kp(std::int32_t str, Working& w)
{
    return third_down(str, "KP", working_cause::kp, "Round({STR} / 3 − 0.49999)", w);
}

// "A lot" of KP costs a point of CND in some templates.
template <typename Working> std::int32_t lower_cnd_for_kp(std::int32_t cnd, Working& w)
{
    w.step("CND", working_cause::kp, "{CND} − 1", { cnd }, cnd - 1);
    return cnd - 1;
}

// CHN + Trunc(KP / 2), the sum as a 64-bit integer, at most the ceiling: at every KP level.
template <typename Working>
std::int32_t raise_chn_by_half_kp(const fighter_stats& s, std::int64_t ceiling, Working& w)
{
    const std::int32_t chn = low32(std::min(ceiling, s.chn + trunc_quotient(s.kp, 2)));
    w.step("CHN", working_cause::none, "min({ceiling}, {CHN} + Trunc({KP} / 2))",
        { ceiling, s.chn, s.kp }, chn);
    return chn;
}

// AGL takes what T leaves once everything else is paid.
template <typename Working>
std::int32_t remainder_for_agl(std::int32_t total_aps, const prologue& p, const fighter_inputs& in,
    const fighter_stats& s, Working& w)
{
    const std::int32_t agl
        = total_aps - s.chn - s.cnd - p.hgt - in.cut_cost() - s.str - s.kp - s.spd;
    w.step("AGL", working_cause::none,
        "{T} − {CHN} − {CND} − {HGT} − {cut cost} − {STR} − {KP} − {SPD}",
        { total_aps, s.chn, s.cnd, p.hgt, in.cut_cost(), s.str, s.kp, s.spd }, agl);
    return agl;
}

// AGL takes what the free APs leave once STR, KP and SPD have their shares.
template <typename Working>
std::int32_t free_aps_left_for_agl(std::int32_t free_aps, const fighter_stats& s, Working& w)
{
    const std::int32_t agl = free_aps - s.str - s.kp - s.spd;
    w.step("AGL", working_cause::none, "{free APs} − {STR} − {KP} − {SPD}",
        { free_aps, s.str, s.kp, s.spd }, agl);
    return agl;
}

// KP = 0: the start of every body's KP.
template <typename Working> std::int32_t no_kp(Working& w)
{
    w.step("KP", working_cause::none, "0", {}, 0);
    return 0;
}

} // namespace varnholt
