#include "working.h"

#include <cmath>
#include <stdexcept>

namespace varnholt {
namespace {

// The minus sign, not the hyphen, as the rules write their operators.
constexpr std::string_view minus = "\u2212";

// A value scaled by 10^places to an integer, written with that many places, trailing zeros left
// out: (2451, 2) is "24.51". Integer digits only, so no locale or library version changes it.
std::string places_text(std::int64_t scaled, int places)
{
    const bool negative = scaled < 0;
    std::string digits = std::to_string(negative ? -scaled : scaled);
    if (digits.size() <= static_cast<std::size_t>(places)) {
        digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
    }
    std::string text = digits;
    if (places > 0) {
        text.insert(text.size() - static_cast<std::size_t>(places), 1, '.');
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return negative && text != "0" ? std::string(minus) + text : text;
}

double power_of_ten(int places)
{
    double p = 1;
    for (int i = 0; i < places; ++i) {
        p *= 10;
    }
    return p;
}

// The fewest places that give the same double back: 0.43, 1.1, 0.07156.
std::string shortest_text(double v)
{
    constexpr int most_places = 12;
    for (int places = 0; places < most_places; ++places) {
        const double scale = power_of_ten(places);
        const double scaled = std::nearbyint(v * scale);
        if (scaled / scale == v) {
            return places_text(static_cast<std::int64_t>(scaled), places);
        }
    }
    return places_text(
        static_cast<std::int64_t>(std::nearbyint(v * power_of_ten(most_places))), most_places);
}

// To six places, as a person reads an intermediate real.
std::string six_places_text(double v)
{
    return places_text(static_cast<std::int64_t>(std::nearbyint(v * 1e6)), 6);
}

// The rule without its braces, and with each braced name replaced by its value.
struct filled_rule {
    std::string rule;
    std::string values;
};

filled_rule fill(std::string_view rule, std::initializer_list<working_value> values)
{
    filled_rule out;
    const working_value* next = values.begin();
    for (std::size_t at = 0; at < rule.size(); ++at) {
        if (rule[at] != '{') {
            out.rule += rule[at];
            out.values += rule[at];
            continue;
        }
        const std::size_t close = rule.find('}', at);
        // A rule that names more or fewer values than it is given is a fault of its routine.
        if (close == std::string_view::npos || next == values.end()) {
            throw std::logic_error("working rule without its values: " + std::string(rule));
        }
        out.rule += rule.substr(at + 1, close - at - 1);
        // A negative value in a formula keeps its sign apart from the operator before it.
        const std::string text = working_text(*next++);
        out.values += text.starts_with(minus) ? "(" + text + ")" : text;
        at = close;
    }
    if (next != values.end()) {
        throw std::logic_error("working rule with values it does not name: " + std::string(rule));
    }
    return out;
}

} // namespace

std::string working_text(const working_value& value)
{
    switch (value.shown) {
    case working_value::form::integer:
        break;
    case working_value::form::decimal:
        return shortest_text(static_cast<double>(value.real));
    case working_value::form::real:
        return six_places_text(static_cast<double>(value.real));
    }
    return places_text(value.integer, 0);
}

void working_recorder::step(std::string_view quantity, working_cause cause, std::string_view rule,
    std::initializer_list<working_value> values, const working_value& result)
{
    filled_rule filled = fill(rule, values);
    steps_.push_back({ quantity, cause, std::move(filled.rule), std::move(filled.values), {},
        working_text(result) });
}

void working_recorder::rounded(std::string_view quantity, working_cause cause,
    std::string_view rule, std::initializer_list<working_value> values,
    const extended& before_rounding, const working_value& result)
{
    step(quantity, cause, rule, values, result);
    steps_.back().before_rounding = working_text(as_real(before_rounding));
}

} // namespace varnholt
