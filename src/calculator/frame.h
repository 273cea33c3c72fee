#pragma once

// What the template routines share: the prologue, the bias multipliers and the
// rounded share of the free APs.

#include "extended.h"
#include "fighter.h"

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
inline void apply_chn_level_again(fighter_stats& s, level chn)
{
    if (chn == level::low) {
        s.chn -= 1;
    }
    if (chn == level::high) {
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

inline bias_multipliers select_bias(const bias_table& table, stat_bias bias)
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

// Round((free APs x coefficient) x multiplier), each product rounded to extended in that order.
inline std::int32_t share(std::int32_t free_aps, extended coefficient, double multiplier)
{
    const extended portion = free_aps * coefficient;
    return low32(round_even(portion * static_cast<extended>(multiplier)));
}

// The KP of "A little" in most templates: Round((T - 70) / 20) + extra.
inline std::int32_t little_kp(std::int32_t total_aps, std::int32_t extra)
{
    return round_quotient(total_aps - 70, 20) + extra;
}

} // namespace varnholt
