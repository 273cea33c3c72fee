/*
 * Reads a fighter's choice off the checked radio buttons and lists the buttons' names. Both
 * readers go through the button tables one group at a time. checked_template has no fallback
 * value, so a caller needs a non-empty result from it before it can pass a template to
 * checked_choice.
 */
#include "radio_choices.h"

#include "form_layout.h"

#include <stdexcept>

namespace varnholt {
namespace {

// The value of the first checked button of a group.
template <typename Value, std::size_t n>
std::optional<Value> checked_value(
    const form_controls& form, const std::array<button_choice<Value>, n>& buttons)
{
    for (const button_choice<Value>& b : buttons) {
        if (form.is_checked(b.button)) {
            return b.value;
        }
    }
    return std::nullopt;
}

std::array<std::string_view, radio_count> table_radio_names()
{
    std::array<std::string_view, radio_count> names {};
    std::size_t found = 0;
    for (const control_layout& c : form_layout()) {
        if (c.kind == control_kind::radio && found < names.size()) {
            names[found] = c.name;
        }
        // Counting goes on past the array's end, where nothing is written, so that a surplus row
        // is noticed just like a lacking one.
        found += c.kind == control_kind::radio ? 1 : 0;
    }
    if (found != names.size()) {
        throw std::logic_error("the control table's radio buttons are not the enumeration's");
    }
    return names;
}

} // namespace

std::optional<fighter_template> checked_template(const form_controls& form)
{
    return checked_value(form, template_buttons);
}

fighter_choice checked_choice(const form_controls& form, fighter_template which)
{
    return { which, checked_value(form, bias_buttons).value_or(stat_bias::none),
        checked_value(form, kp_buttons).value_or(kp_level::none),
        checked_value(form, chn_buttons).value_or(level::average),
        checked_value(form, cnd_buttons).value_or(level::average) };
}

const std::array<std::string_view, radio_count>& radio_names()
{
    // If building the names throws, the static stays uninitialised and the next call tries again.
    static const std::array<std::string_view, radio_count> names = table_radio_names();
    return names;
}

} // namespace varnholt
