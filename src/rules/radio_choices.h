#pragma once

// Which choice each radio button means: the one place where a button meets its choice, read by
// the recalculation, the control table's captions and every window that shows a fighter.

#include "fighter.h"
#include "form_controls.h"
#include "vocabulary.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace varnholt {

template <typename Value> struct button_choice {
    radio button;
    Value value;
};

// clang-format off
// In the order the recalculation tests them: the first checked one wins.
inline constexpr std::array<button_choice<fighter_template>, 7> template_buttons { {
    { radio::slugger,  fighter_template::slugger },
    { radio::clincher, fighter_template::clincher },
    { radio::ropist,   fighter_template::ropist },
    { radio::dancer,   fighter_template::dancer },
    { radio::sissy,    fighter_template::sissy },
    { radio::flasher,  fighter_template::flasher },
    { radio::balanced, fighter_template::balanced },
} };

inline constexpr std::array<button_choice<stat_bias>, 4> bias_buttons { {
    { radio::bias1, stat_bias::str },
    { radio::bias2, stat_bias::spd },
    { radio::bias3, stat_bias::agl },
    { radio::bias4, stat_bias::none },
} };

inline constexpr std::array<button_choice<kp_level>, 3> kp_buttons { {
    { radio::kp1, kp_level::none },
    { radio::kp2, kp_level::a_little },
    { radio::kp3, kp_level::a_lot },
} };

inline constexpr std::array<button_choice<level>, 3> chn_buttons { {
    { radio::chn1, level::low },
    { radio::chn2, level::average },
    { radio::chn3, level::high },
} };

inline constexpr std::array<button_choice<level>, 3> cnd_buttons { {
    { radio::cnd1, level::low },
    { radio::cnd2, level::average },
    { radio::cnd3, level::high },
} };
// clang-format on

inline constexpr std::size_t radio_count = static_cast<std::size_t>(radio::cnd3) + 1;

// The button that shows a value in its group.
template <typename Value, std::size_t n>
constexpr radio button_for(const std::array<button_choice<Value>, n>& buttons, Value value)
{
    for (const button_choice<Value>& b : buttons) {
        if (b.value == value) {
            return b.button;
        }
    }
    return buttons.front().button;
}

// A button's caption: its choice's.
constexpr std::string_view button_caption(radio button)
{
    std::string_view caption;
    const auto look_in = [&](const auto& buttons) {
        for (const auto& b : buttons) {
            caption = b.button == button ? caption_of(b.value) : caption;
        }
    };
    look_in(template_buttons);
    look_in(bias_buttons);
    look_in(kp_buttons);
    look_in(chn_buttons);
    look_in(cnd_buttons);
    return caption;
}

// The five buttons, one per group, that show a fighter's choice.
constexpr std::array<radio, 5> buttons_showing(const fighter_choice& c)
{
    return { button_for(template_buttons, c.which), button_for(bias_buttons, c.bias),
        button_for(kp_buttons, c.kp), button_for(chn_buttons, c.chn),
        button_for(cnd_buttons, c.cnd) };
}

// The checked template; none when no template button is checked.
std::optional<fighter_template> checked_template(const form_controls& form);

// The choice the checked buttons give, for that template. A group without a checked button reads
// as no bias, no KP, or average CHN or CND.
fighter_choice checked_choice(const form_controls& form, fighter_template which);

// The control names of the radio buttons in the enumeration's order: the control table's buttons,
// in its order.
const std::array<std::string_view, radio_count>& radio_names();

} // namespace varnholt
