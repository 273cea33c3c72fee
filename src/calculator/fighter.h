#pragma once

#include <cstdint>

namespace varnholt {

// The Cut list, top to bottom.
enum class cut_level { low, normal, high };

// The Build list, top to bottom; a normal build leaves the weight as the stats make it.
enum class body_build { very_light, light, little_light, normal, little_heavy, heavy, very_heavy };

// What the build adds to calc_weight's factor, in steps of 2%: nothing for a normal build.
constexpr std::int32_t build_offset(body_build build)
{
    return static_cast<std::int32_t>(build) - static_cast<std::int32_t>(body_build::normal);
}

// The seven templates, in the order the window tests their buttons.
enum class fighter_template { slugger, clincher, ropist, dancer, sissy, flasher, balanced };

// The Stat Bias group, top to bottom.
enum class stat_bias { str, spd, agl, none };

// The KP group, top to bottom.
enum class kp_level { none, a_little, a_lot };

// The CHN and CND groups, top to bottom.
enum class level { low, average, high };

// The radio buttons of one fighter: its template and levels.
struct fighter_choice {
    fighter_template which = fighter_template::slugger;
    stat_bias bias = stat_bias::none;
    kp_level kp = kp_level::none;
    level chn = level::average;
    level cnd = level::average;

    friend bool operator==(const fighter_choice&, const fighter_choice&) = default;
};

// A Flasher always has a lot of KP, whatever the KP buttons said before.
constexpr kp_level effective_kp(const fighter_choice& c)
{
    return c.which == fighter_template::flasher ? kp_level::a_lot : c.kp;
}

// What the input controls say, once the entries have passed their checks.
struct fighter_inputs {
    std::int32_t height = 0; // HGT, -2 .. 25 once checked
    cut_level cut = cut_level::low;
    body_build build = body_build::normal;
    fighter_choice choice;

    std::int32_t cut_cost() const { return static_cast<std::int32_t>(cut) + 1; }
    std::int32_t build_offset() const { return varnholt::build_offset(build); }
};

struct fighter_stats {
    std::int32_t str = 0;
    std::int32_t kp = 0;
    std::int32_t spd = 0;
    std::int32_t agl = 0;
    std::int32_t chn = 0;
    std::int32_t cnd = 0;

    friend bool operator==(const fighter_stats&, const fighter_stats&) = default;
};

} // namespace varnholt
