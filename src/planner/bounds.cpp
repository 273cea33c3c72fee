/*
 * Reads limits written as FIELD=VALUE into a list with one bound per field, and checks that list
 * for limits that cross. read_bound tests the '=', then the name, then the number, and changes the
 * list only when all three hold. Crossing is checked separately by check_bounds, since a field's
 * two ends come from separate calls.
 */
#include "bounds.h"

#include "query_error.h"
#include "quoted.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace varnholt::planner {

namespace {

std::string option_of(bound_end end)
{
    return end == bound_end::least ? "--min" : "--max";
}

std::int64_t bound_value(std::string_view digits, std::string_view text, bound_end end)
{
    std::int64_t value = 0;
    const char* const last = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), last, value);
    // from_chars stops at the first character that does not fit, so "12x" parses as 12 but leaves
    // stop short of last and is refused. A leading '+' or space is refused too, and a number
    // beyond 64 bits sets error.
    if (digits.empty() || error != std::errc {} || stop != last) {
        throw query_error(quoted(digits) + " in " + quoted(text) + " for " + option_of(end)
                + " is not an integer",
            query_fault::not_whole, option_of(end), std::string(text), std::string(digits));
    }
    return value;
}

std::string spelled(sort_field field, std::int64_t value)
{
    return std::string(figure_name(field)) + "=" + std::to_string(value);
}

} // namespace

void read_bound(std::vector<figure_bound>& bounds, bound_end end, std::string_view text)
{
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        throw query_error(option_of(end) + " takes FIELD=VALUE, not " + quoted(text),
            query_fault::not_a_bound, option_of(end), std::string(text));
    }
    const std::string_view name = text.substr(0, equals);
    const std::optional<sort_field> field = find_figure(name);
    if (!field) {
        const std::string allowed = spelling_list(figure_names);
        throw query_error(
            "unknown field " + quoted(name) + " for " + option_of(end) + "; allowed: " + allowed,
            query_fault::unknown_name, option_of(end), std::string(text), std::string(name),
            allowed);
    }
    const std::int64_t value = bound_value(text.substr(equals + 1), text, end);
    figure_bound* bound = nullptr;
    for (figure_bound& b : bounds) {
        if (b.field == *field) {
            bound = &b;
        }
    }
    // Adding a bound may move the others in memory, so the pointer is taken from emplace_back and
    // not used beyond this call.
    if (bound == nullptr) {
        bound = &bounds.emplace_back();
        bound->field = *field;
    }
    (end == bound_end::least ? bound->least : bound->most) = value;
}

void check_bounds(const std::vector<figure_bound>& bounds)
{
    for (const figure_bound& b : bounds) {
        // Equal ends pass, as both are included: least 5 with most 5 admits 5. A field with one
        // end cannot cross.
        if (b.least && b.most && *b.least > *b.most) {
            throw query_error("--min " + spelled(b.field, *b.least) + " is above --max "
                    + spelled(b.field, *b.most) + "; no fighter can meet both",
                query_fault::crossed, "--max", {}, std::string(figure_name(b.field)), {}, *b.least,
                *b.most);
        }
    }
}

} // namespace varnholt::planner
