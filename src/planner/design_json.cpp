/*
 * Builds the JSON for a design's what-if changes, its working and its standing by appending to a
 * string. Texts go through json_string, while numbers and booleans are written bare. Each entry of
 * the three lists also carries its sentence under "line", so a reader of the data need not word it
 * again.
 */
#include "design_json.h"

#include "working_lines.h"

namespace varnholt::planner {

std::string what_if_json(const std::vector<what_if_change>& changes)
{
    std::string out = "[";
    for (const what_if_change& c : changes) {
        // The first change is known by its address, so c has to be a reference and not a copy.
        out += &c == &changes.front() ? "\n  {" : ",\n  {";
        out += "\"change\":" + json_string(c.name) + ",\"option\":" + json_string(c.option)
            + ",\"value\":" + json_string(c.value);
        // difference is read by the same index as figure_names, so both must keep the same order.
        for (std::size_t i = 0; i < figure_names.size(); ++i) {
            out += ',' + json_string(figure_names[i].spelling) + ':'
                + std::to_string(c.difference[i]);
        }
        out += std::string(",\"forced_kp\":") + (c.forced_kp ? "true" : "false");
        out += ",\"line\":" + json_string(what_if_line(c)) + "}";
    }
    // No changes give "[]"; the line break before the bracket is added only after entries.
    return out + (changes.empty() ? "]" : "\n]");
}

std::string working_json(const fighter_row& row)
{
    std::string out = "[";
    for (const working_step& step : row_working(row)) {
        // out ends in '[' only before the first step, because each finished step ends in '}'.
        out += out.back() == '[' ? "{" : ",{";
        out += "\"quantity\":" + json_string(step.quantity);
        out += ",\"cause\":" + json_string(cause_name(step.cause, row.choice));
        out += ",\"rule\":" + json_string(step.rule);
        out += ",\"values\":" + json_string(step.values);
        out += ",\"before_rounding\":" + json_string(step.before_rounding);
        out += ",\"result\":" + json_string(step.result);
        out += ",\"line\":" + json_string(working_line(step, row.choice)) + "}";
    }
    return out + "]";
}

std::string standing_json(const std::array<figure_standing, figure_names.size()>& standings,
    const dominance& better, std::int32_t status)
{
    std::string out = "{\"figures\":[";
    for (const figure_standing& s : standings) {
        // The same test works here, as out starts with the opening bracket of the figures list.
        out += out.back() == '[' ? "{" : ",{";
        out += "\"figure\":" + json_string(figure_name(s.field))
            + ",\"value\":" + std::to_string(s.value) + ",\"lower\":" + std::to_string(s.lower)
            + ",\"fighters\":" + std::to_string(s.fighters)
            + ",\"percent_higher_than\":" + std::to_string(s.percent_higher_than())
            + ",\"line\":" + json_string(standing_line(s, status)) + "}";
    }
    out += "],\"x\":" + json_string(figure_name(better.x))
        + ",\"y\":" + json_string(figure_name(better.y))
        + ",\"better\":" + std::to_string(better.count) + ",\"nearest\":";
    // The key "nearest" has been written already, so a value must follow in either case: the row's
    // members in braces, or null.
    if (better.nearest) {
        out += "{";
        append_json_members(out, *better.nearest);
        out += "}";
    } else {
        out += "null";
    }
    return out + "}";
}

} // namespace varnholt::planner
