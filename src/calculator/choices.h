#pragma once

// Every choice of template, bias and levels, in one order that every client lists them in.

#include "fighter.h"

#include <array>
#include <cstddef>

namespace varnholt {

inline constexpr std::size_t choice_count = 7 * 4 * 3 * 3 * 3;

// Template, then bias, KP, CHN and CND, each in its buttons' top-to-bottom order, the last
// varying fastest. varnholt-cli all publishes its rows in this order.
constexpr std::array<fighter_choice, choice_count> all_choices()
{
    constexpr fighter_template templates[] = { fighter_template::slugger,
        fighter_template::clincher, fighter_template::ropist, fighter_template::dancer,
        fighter_template::sissy, fighter_template::flasher, fighter_template::balanced };
    constexpr stat_bias biases[]
        = { stat_bias::str, stat_bias::spd, stat_bias::agl, stat_bias::none };
    constexpr kp_level kps[] = { kp_level::none, kp_level::a_little, kp_level::a_lot };
    constexpr level levels[] = { level::low, level::average, level::high };

    std::array<fighter_choice, choice_count> all {};
    std::size_t i = 0;
    for (const fighter_template which : templates) {
        for (const stat_bias bias : biases) {
            for (const kp_level kp : kps) {
                for (const level chn : levels) {
                    for (const level cnd : levels) {
                        all[i++] = { which, bias, kp, chn, cnd };
                    }
                }
            }
        }
    }
    return all;
}

// A choice the window can end with: a Flasher whose KP is not "A lot" is shown as one with.
constexpr bool is_shown_as_chosen(const fighter_choice& c)
{
    return effective_kp(c) == c.kp;
}

} // namespace varnholt
