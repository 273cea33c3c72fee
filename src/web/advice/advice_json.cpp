/*
 * Builds the JSON text that answers each advice section for the fighter a fragment names. The four
 * public functions go through for_shown, which reads the fragment into a fighter_row and hands it
 * to the matching builder, or answers {"fighter":false} without running it. A builder asks the
 * planner for the changes, steps, rows or standings and joins them into one string, with texts
 * quoted by json_string. The fragments it writes come from fighter_fragment, in the form
 * from_fragment reads back. Nothing is kept here between calls.
 */
#include "advice_json.h"

#include "across_statuses.h"
#include "choice_names.h"
#include "fighter_fragment.h"
#include "html_text.h"
#include "plan_compare.h"
#include "radio_choices.h"
#include "standing.h"
#include "what_if.h"
#include "working_lines.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace varnholt::web {
namespace {

using planner::fighter_row;
using planner::figure_names;
using planner::json_string;

constexpr std::string_view change_heading = "Change";
constexpr std::string_view status_heading = "Status";

// What a section's polite line says when it is drawn anew: "24 changes to Slugger, Status 15".
std::string said(std::size_t count, std::string_view what, const fighter_row& row)
{
    return std::to_string(count) + ' ' + std::string(what) + ' '
        + std::string(caption_of(row.choice.which)) + ", Status " + std::to_string(row.status);
}

// The answer of a section for the fighter a fragment names, or {"fighter":false} for none.
template <typename Answer> std::string for_shown(std::string_view fragment, const Answer& answer)
{
    const std::optional<shared_inputs> in = from_fragment(fragment);
    return in ? answer(fighter_row_of(*in)) : std::string("{\"fighter\":false}");
}

// The first column's heading, then each figure's.
std::string columns_json(std::string_view first)
{
    // The columns follow figure_names, and statuses_json fills its cells by walking the same list,
    // so heading and cell match by position alone. The differences what_if_json writes have to
    // come in that order too. The empty key marks the first column, which names the row and has no
    // figure to sort by.
    std::string out = "[{\"key\":\"\",\"heading\":" + json_string(first) + "}";
    for (const planner::figure_words& f : figure_names) {
        out += ",{\"key\":" + json_string(f.spelling) + ",\"heading\":" + json_string(f.heading)
            + "}";
    }
    return out + "]";
}

template <typename Value, std::size_t n>
std::string_view button_of(
    const std::array<button_choice<Value>, n>& buttons, std::string_view spelling)
{
    // A spelling that parse_choice cannot read gives an empty view, which callers take as no
    // control. Otherwise button_for's result is the index into radio_names, so the two have to
    // keep one order.
    const std::optional<Value> value = parse_choice<Value>(spelling);
    return value ? radio_names()[static_cast<std::size_t>(button_for(buttons, *value))]
                 : std::string_view {};
}

// The radio button or list that makes the change; empty for an entry's number.
std::string_view control_of(const planner::what_if_change& change)
{
    using planner::choice_field;
    // A change names its option by the word choice_name gives, so the field is found by comparing
    // words. An option matched by none of the tests below falls through to the empty view:
    // what_if_json then writes an empty "control", and described_json leaves the change out.
    const auto is = [&](choice_field f) { return change.option == planner::choice_name(f); };
    if (is(choice_field::which)) {
        return button_of(template_buttons, change.value);
    }
    if (is(choice_field::bias)) {
        return button_of(bias_buttons, change.value);
    }
    if (is(choice_field::kp)) {
        return button_of(kp_buttons, change.value);
    }
    if (is(choice_field::chn)) {
        return button_of(chn_buttons, change.value);
    }
    if (is(choice_field::cnd)) {
        return button_of(cnd_buttons, change.value);
    }
    // A list makes all the changes of its field, so the value does not matter here; list_names has
    // to hold the cut's list first and the build's second.
    if (is(choice_field::cut)) {
        return list_names[0];
    }
    if (is(choice_field::build)) {
        return list_names[1];
    }
    return {};
}

// A small chart of the design's Scoring Rating at every Status, each point naming its fighter.
std::string statuses_chart(const std::vector<fighter_row>& rows, std::int32_t current)
{
    constexpr int width = 300;
    constexpr int height = 120;
    constexpr int margin = 8;
    const auto scoring = [](const fighter_row& r) {
        return planner::figure(r.sheet, planner::sort_field::scoring);
    };
    const auto [lowest, highest] = std::minmax_element(rows.begin(), rows.end(),
        [&](const fighter_row& a, const fighter_row& b) { return scoring(a) < scoring(b); });
    const std::int64_t low = scoring(*lowest);
    // At least 1, so that a design scoring the same at every Status does not divide by zero; its
    // points then all lie on the bottom margin, at y 112.
    const std::int64_t span = std::max<std::int64_t>(1, scoring(*highest) - low);
    const int last = static_cast<int>(rows.size()) - 1;
    // Places a point by its Status, not its index, so the rows have to run from Status 0 in steps
    // of one to fill the width. With 29 rows last is 28, and Status 15 lands at 8 + 284 * 15 / 28
    // = 160; dividing before multiplying would give 0 for the fraction.
    const auto x_of = [&](const fighter_row& r) {
        return margin + (width - 2 * margin) * r.status / std::max(1, last);
    };
    // SVG's y grows downwards, so the scaled rating is subtracted: the lowest sits at 112 and the
    // highest at 8. With ratings from 1000 to 1500, 1250 gives 120 - 8 - 104 * 250 / 500 = 60.
    const auto y_of = [&](const fighter_row& r) {
        return height - margin
            - static_cast<int>((height - 2 * margin) * (scoring(r) - low) / span);
    };
    std::string path;
    std::string points;
    for (const fighter_row& r : rows) {
        const std::string x = std::to_string(x_of(r));
        const std::string y = std::to_string(y_of(r));
        path += (path.empty() ? "M" : "L") + x + ' ' + y;
        points += "<circle" + attribute("cx", x) + attribute("cy", y) + attribute("r", "4")
            + attribute("class", r.status == current ? "point current" : "point")
            + attribute("data-fragment", fighter_fragment(r)) + "><title>Status "
            + std::to_string(r.status) + ": Scoring " + std::to_string(scoring(r))
            + "</title></circle>";
    }
    return "<svg viewBox=\"0 0 " + std::to_string(width) + ' ' + std::to_string(height)
        + "\" role=\"img\" aria-label=\"Scoring Rating at each Status\"><path class=\"line\""
        + attribute("d", path) + "/>" + points + "</svg>";
}

// Each control's description: the lines of the changes it makes, in listing order ("; " between
// a list's items), as {"slugger":"...","cmbcuts":"...; ..."}.
std::string described_json(const std::vector<planner::what_if_change>& changes)
{
    std::vector<std::pair<std::string_view, std::string>> described;
    for (const planner::what_if_change& c : changes) {
        const std::string_view control = control_of(c);
        if (control.empty()) {
            continue;
        }
        const auto same = [control](const auto& d) { return d.first == control; };
        const auto found = std::find_if(described.begin(), described.end(), same);
        if (found == described.end()) {
            described.emplace_back(control, what_if_line(c));
        } else {
            found->second += "; " + what_if_line(c);
        }
    }
    std::string out;
    for (const auto& [control, text] : described) {
        out += out.empty() ? "{" : ",";
        out += json_string(control) + ':' + json_string(text);
    }
    return out.empty() ? "{}" : out + '}';
}

std::string what_if_json(const fighter_row& now, std::string_view sort)
{
    std::vector<planner::what_if_change> changes = planner::what_if(now);
    // Taken before sort_changes reorders the changes below, since the descriptions join a list
    // control's items in the order they come.
    const std::string described = described_json(changes);
    // An empty or unknown key keeps the listing order.
    std::string_view sorted;
    std::string_view order;
    if (const auto field = planner::find_figure(sort)) {
        planner::sort_changes(changes, *field);
        sorted = planner::figure_name(*field);
        order = planner::is_highest_first(*field) ? "descending" : "ascending";
    }
    std::string out = "{\"fighter\":true,\"columns\":" + columns_json(change_heading)
        + ",\"sorted\":{\"key\":" + json_string(sorted) + ",\"order\":" + json_string(order) + "}"
        + ",\"said\":" + json_string(said(changes.size(), "changes to", now))
        + ",\"described\":" + described + ",\"rows\":[";
    for (const planner::what_if_change& c : changes) {
        std::vector<std::string> cells;
        for (const std::int64_t d : c.difference) {
            cells.push_back(planner::signed_difference(d));
        }
        // The loop variable is a reference, so its address tells the first row, which takes no
        // comma; a copy would never match front().
        out += &c == &changes.front() ? "{" : ",{";
        out += "\"name\":" + json_string(c.name) + ",\"line\":" + json_string(what_if_line(c))
            + ",\"fragment\":" + json_string(fighter_fragment(c.tried)) + ",\"control\":"
            + json_string(control_of(c)) + ",\"cells\":" + planner::json_strings(cells) + "}";
    }
    return out + "]}";
}

std::string working_json(const fighter_row& now)
{
    const std::vector<working_step> steps = planner::row_working(now);
    std::string out = "{\"fighter\":true,\"said\":"
        + json_string(said(steps.size(), "steps for", now)) + ",\"steps\":";
    std::vector<std::string> lines;
    for (const working_step& step : steps) {
        lines.push_back(planner::working_line(step, now.choice));
    }
    return out + planner::json_strings(lines) + "}";
}

std::string statuses_json(const fighter_row& now)
{
    const std::vector<fighter_row> rows = planner::across_statuses(now);
    // A Status above the last row's marks the last row, so one row is still current; this takes
    // the rows as rising and not empty.
    const std::int32_t current = std::min(now.status, rows.back().status);
    std::string out = "{\"fighter\":true,\"columns\":" + columns_json(status_heading)
        + ",\"said\":" + json_string(said(rows.size(), "Statuses of", now)) + ",\"rows\":[";
    for (const fighter_row& r : rows) {
        std::vector<std::string> cells;
        for (const planner::figure_words& f : figure_names) {
            cells.push_back(std::to_string(planner::figure(r.sheet, f.value)));
        }
        // The text ends in '[' only before the first row, as each row written ends in '}'.
        out += out.back() == '[' ? "{" : ",{";
        out += "\"status\":" + std::to_string(r.status)
            + ",\"fragment\":" + json_string(fighter_fragment(r))
            + ",\"current\":" + (r.status == current ? "true" : "false")
            + ",\"cells\":" + planner::json_strings(cells) + "}";
    }
    return out + "],\"chart\":" + json_string(statuses_chart(rows, current)) + "}";
}

std::string standing_json(const fighter_row& now, std::string_view x_field,
    std::string_view y_field, const planner::status_sheets& sheets)
{
    const auto standings = planner::figure_standings(sheets, now);
    const planner::dominance better = planner::dominating_fighters(sheets, now,
        planner::find_figure(x_field).value_or(planner::sort_field::weight),
        planner::find_figure(y_field).value_or(planner::sort_field::scoring));
    std::vector<std::string> lines;
    for (const planner::figure_standing& s : standings) {
        lines.push_back(planner::standing_line(s, now.status));
    }
    std::string out = "{\"fighter\":true,\"said\":"
        + json_string(planner::dominance_line(better, standings.front().fighters, now.status))
        + ",\"lines\":" + planner::json_strings(lines) + ",\"nearest\":";
    if (better.nearest) {
        // The name is read back from the fragment just written, since fighter_name takes the
        // inputs from_fragment returns, not a row. The dereference relies on from_fragment
        // accepting what fighter_fragment writes.
        const std::string nearest = fighter_fragment(*better.nearest);
        out += "{\"name\":" + json_string(fighter_name(*from_fragment(nearest)))
            + ",\"fragment\":" + json_string(nearest) + "}";
    } else {
        out += "null";
    }
    return out + "}";
}

} // namespace

std::string what_if_answer(std::string_view fragment, std::string_view sort)
{
    return for_shown(fragment, [&](const fighter_row& now) { return what_if_json(now, sort); });
}

std::string working_answer(std::string_view fragment)
{
    return for_shown(fragment, working_json);
}

std::string statuses_answer(std::string_view fragment)
{
    return for_shown(fragment, statuses_json);
}

std::string standing_answer(std::string_view fragment, std::string_view x_field,
    std::string_view y_field, const sheets_source& sheets_of)
{
    // sheets_of runs only once the fragment has named a fighter, whose Status picks the sheets. It
    // returns a reference, which has to stay valid until standing_json is done.
    return for_shown(fragment, [&](const fighter_row& now) {
        return standing_json(now, x_field, y_field, sheets_of(now.status));
    });
}

} // namespace varnholt::web
