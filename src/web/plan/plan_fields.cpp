#include "plan_fields.h"

#include "plan_query.h"
#include "query_pairs.h"

#include <algorithm>

namespace varnholt::web {
namespace {

// What a field's value keeps as it is in the query: as in a URI component.
constexpr std::string_view plain_in_query = "-_.!~*'()";

// The boxes of a set, ticked, joined by commas; "any" for none.
std::string set_value(const std::vector<plan_field>& fields, std::string_view key)
{
    std::string items;
    for (const plan_field& f : fields) {
        if (f.is_box() && f.key == key && f.checked) {
            items += (items.empty() ? "" : ",") + f.value;
        }
    }
    return items.empty() ? "any" : items;
}

// Every box unticked and every bound emptied: a link's plan names all it holds.
std::vector<plan_field> emptied(const std::vector<plan_field>& fields)
{
    std::vector<plan_field> empty = fields;
    for (plan_field& f : empty) {
        if (f.is_box()) {
            f.checked = false;
        } else if (!f.figure.empty()) {
            f.value.clear();
        }
    }
    return empty;
}

// A field of the pair's key given the pair's value: a box is ticked when the set names its item,
// a bound takes the value of FIGURE:V when it is of that figure, any other field the value.
void take(plan_field& f, const std::string& value)
{
    if (f.is_box()) {
        const std::vector<std::string_view> items = split_at(value, ',');
        f.checked = f.checked || std::find(items.begin(), items.end(), f.value) != items.end();
    } else if (!f.figure.empty()) {
        const std::size_t colon = value.find(':');
        if (colon != std::string::npos && value.substr(0, colon) == f.figure) {
            f.value = value.substr(colon + 1);
        }
    } else {
        f.value = value;
    }
}

} // namespace

std::vector<plan_field> read_fields(std::string_view text)
{
    std::vector<plan_field> fields;
    if (text.empty()) {
        return fields;
    }
    for (const std::string_view line : split_at(text, '\n')) {
        std::vector<std::string_view> parts;
        std::string_view rest = line;
        // The value comes last and may hold anything but a line's end.
        for (int i = 0; i < 4; ++i) {
            const std::size_t tab = rest.find('\t');
            parts.push_back(rest.substr(0, tab));
            rest = tab == std::string_view::npos ? std::string_view {} : rest.substr(tab + 1);
        }
        fields.push_back({ std::string(parts[0]), std::string(parts[1]), std::string(parts[2]),
            parts[3] == "1", std::string(rest) });
    }
    return fields;
}

std::string fields_query(const std::vector<plan_field>& fields)
{
    std::string query;
    std::vector<std::string_view> sets_done;
    for (const plan_field& f : fields) {
        std::string value;
        if (f.is_box()) {
            if (std::find(sets_done.begin(), sets_done.end(), f.key) != sets_done.end()) {
                continue;
            }
            sets_done.push_back(f.key);
            value = set_value(fields, f.key);
        } else if (!f.figure.empty()) {
            if (f.value.empty()) {
                continue;
            }
            value = f.figure + ':' + f.value;
        } else if (f.type == "select-one" && f.value.empty()) {
            continue;
        } else {
            value = f.value;
        }
        append_pair(query, f.key, percent_encoded(value, plain_in_query));
    }
    return query;
}

std::vector<std::size_t> refused_fields(const std::vector<plan_field>& fields, std::string_view key)
{
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const plan_field& f = fields[i];
        if (f.key == key && !f.is_box() && (!f.value.empty() || f.figure.empty())) {
            places.push_back(i);
        }
    }
    return places;
}

std::vector<std::string> fields_from_fragment(
    std::string_view fragment, const std::vector<plan_field>& fields)
{
    const std::string plan = plan_from_fragment(fragment);
    if (plan.empty()) {
        return {};
    }
    std::vector<plan_field> filled = emptied(fields);
    for (const plan_pair& pair : plan_pairs(plan)) {
        for (plan_field& f : filled) {
            if (f.key == pair.key) {
                take(f, pair.value);
            }
        }
    }
    std::vector<std::string> states;
    for (const plan_field& f : filled) {
        states.push_back(f.is_box() ? std::string(f.checked ? "1" : "") : f.value);
    }
    return states;
}

std::string unread_plan_note(std::string_view fragment)
{
    const bool carries_plan = fighter_part(fragment).size() != fragment.size();
    return carries_plan && plan_from_fragment(fragment).empty()
        ? "The plan in this link cannot be read, so the plan starts as it always does."
        : std::string {};
}

} // namespace varnholt::web
