#include "working.h"

#include <array>
#include <charconv>
#include <stdexcept>

namespace varnholt {
namespace {

// The minus sign, not the hyphen, as the rules write their operators.
constexpr std::string_view minus = "\u2212";

std::string with_minus_sign(std::string text)
{
    return text.starts_with('-') ? std::string(minus) + text.substr(1) : text;
}

std::string decimal_text(double v, std::chars_format format, int precision)
{
    std::array<char, 64> digits {};
    const auto end = precision < 0
        ? std::to_chars(digits.data(), digits.data() + digits.size(), v, format)
        : std::to_chars(digits.data(), digits.data() + digits.size(), v, format, precision);
    std::string text(digits.data(), end.ptr);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text == "-0" ? "0" : with_minus_sign(text);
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
        // The shortest text that reads back as the same double: 0.43, 1.1, 0.07156.
        return decimal_text(static_cast<double>(value.real), std::chars_format::general, -1);
    case working_value::form::real:
        return decimal_text(static_cast<double>(value.real), std::chars_format::fixed, 6);
    }
    std::array<char, 24> digits {};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value.integer);
    return with_minus_sign(std::string(digits.data(), end.ptr));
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
