/*
 * Answers a plan by appending one JSON text piece by piece. answer() reads the plan and both axis
 * figures, stops after the errors if there are any, and otherwise runs one search for table and
 * chart and writes both out. The chart it leaves behind serves fighter_at(), which searches again
 * only when charted_ names another plan or other figures. answer() and plan_csv() share the sheets
 * that sheets_of() keeps.
 */
#include "plan_json.h"

#include "chart.h"
#include "fighter_fragment.h"
#include "fighter_row.h"
#include "nearest_misses.h"
#include "plan_fields.h"
#include "plan_query.h"
#include "plan_words.h"
#include "query_error.h"
#include "statement.h"
#include "table_text.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace varnholt::web {

namespace {

using planner::append_number;
using planner::json_string;
using planner::json_strings;

// Writes no comma before its key, unlike the other append functions: the caller has already put
// one after "query".
void append_errors(
    std::string& out, const std::vector<plan_error>& errors, std::span<const plan_field> fields)
{
    out += "\"errors\":[";
    const std::vector<plan_field> all(fields.begin(), fields.end());
    for (const plan_error& e : errors) {
        // The loop holds references into the vector, so the address of front() marks the first
        // entry; with a copy as loop variable each entry would get a comma.
        out += &e == &errors.front() ? "{" : ",{";
        out += "\"key\":" + json_string(e.key) + ",\"message\":" + json_string(e.message)
            + ",\"fields\":[";
        const std::vector<std::size_t> places = refused_fields(all, e.key);
        for (const std::size_t i : places) {
            out += i == places.front() ? "" : ",";
            append_number(out, static_cast<std::int64_t>(i));
        }
        out += "]}";
    }
    out += "]";
}

void append_columns(std::string& out, const std::vector<planner::text_column>& columns)
{
    out += ",\"columns\":[";
    for (const planner::text_column& c : columns) {
        out += &c == &columns.front() ? "{" : ",{";
        out += "\"key\":" + json_string(c.key) + ",\"heading\":" + json_string(c.heading)
            + ",\"sortable\":" + (c.sortable ? "true" : "false") + "}";
    }
    out += "]";
}

// Row r takes its texts from table.cells[r] and its fragment from rows[r], so the table has to be
// made from these same rows in this order.
void append_rows(std::string& out, const planner::text_table& table,
    const std::vector<planner::fighter_row>& rows)
{
    out += ",\"rows\":[";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        out += r == 0 ? "{\"cells\":" : ",{\"cells\":";
        out += json_strings(table.cells[r]);
        out += ",\"fighter\":";
        out += json_string(fighter_fragment(rows[r]));
        out += '}';
    }
    out += "]";
}

// The statement as `table` prints it, without its line's end.
std::string first_line(const planner::table_search& search, const planner::search_result& result)
{
    std::string line = planner::search_statement(search, result);
    line.pop_back();
    return line;
}

// Only the count and the stride of the points are written; the numbers stay in the drawing, where
// chart_points() reads them. With 200 points and a stride of 5 that is 1000 values.
void append_chart(
    std::string& out, const planner::search_chart& chart, const chart_drawing& drawing)
{
    out += ",\"chart\":{\"matched\":";
    append_number(out, static_cast<std::int64_t>(chart.matched));
    out += ",\"frame\":" + json_string(drawing.frame) + ",\"markup\":" + json_string(drawing.markup)
        + ",\"dots\":" + json_string(drawing.dots) + ",\"points\":";
    append_number(out, static_cast<std::int64_t>(chart.points.size()));
    out += ",\"stride\":";
    append_number(out, static_cast<std::int64_t>(chart_point_values));
    out += "}";
}

// A figure's name for a chart's axis, read as the sort reads it, refused when it names none.
std::optional<planner::sort_field> axis_field(
    std::string_view key, std::string_view name, std::vector<plan_error>& errors)
{
    planner::table_query sorted;
    try {
        planner::read_query_option(sorted, "--sort", name);
    } catch (const planner::query_error& e) {
        errors.push_back({ std::string(key), plan_refusal(e, key) });
    }
    return sorted.sort;
}

// When the bounds leave no fighter: how many each rules out, and the nearest fighters' misses.
void append_misses(std::string& out, const planner::table_search& search,
    const planner::search_result& result, const planner::status_sheets& sheets)
{
    if (result.matched != 0 || search.bounds.empty()) {
        return;
    }
    out += ",\"misses\":"
        + planner::misses_json(
            planner::find_nearest_misses(search, planner::nearest_shown, &sheets),
            [](const planner::fighter_row& row) { return fighter_fragment(row); });
}

// The line, the columns, the rows and the sort of the table's answer.
void append_table(
    std::string& out, const planner::table_search& search, const planner::search_result& result)
{
    out += ",\"line\":"
        + json_string(first_line(search, result)
            + (result.rows.empty() ? " " + std::string(planner::no_match_note) : ""));
    const planner::text_table table = planner::table_cells(search, result.rows);
    append_columns(out, result.rows.empty() ? std::vector<planner::text_column> {} : table.columns);
    append_rows(out, table, result.rows);
    if (search.sort) {
        out += ",\"sorted\":{\"key\":" + json_string(planner::figure_name(*search.sort))
            + ",\"order\":\""
            + (planner::is_highest_first(*search.sort) ? "descending" : "ascending") + "\"}";
    }
}

// What names a chart: its plan and its two figures.
std::string chart_key(std::string_view plan, std::string_view x_field, std::string_view y_field)
{
    // The line feeds keep the figures "ab" and "c" apart from "a" and "bc". They also mean that no
    // key is empty, so a cleared charted_ matches none.
    return std::string(plan).append("\n").append(x_field).append("\n").append(y_field);
}

} // namespace

// Keeps up to three Statuses, the latest used first. After 0, 10, 0, 20 the list is 20, 0, 10, and
// asking for 30 drops 10. Splicing moves no sheets in memory, so the returned reference holds
// until its own Status is dropped.
const planner::status_sheets& plan_answers::sheets_of(std::int32_t status)
{
    // A few megabytes a Status.
    constexpr std::size_t kept_statuses = 3;
    const auto found = std::find_if(sheets_.begin(), sheets_.end(),
        [status](const planner::status_sheets& s) { return s.status() == status; });
    if (found != sheets_.end()) {
        sheets_.splice(sheets_.begin(), sheets_, found);
    } else {
        if (sheets_.size() == kept_statuses) {
            sheets_.pop_back();
        }
        sheets_.emplace_front(status);
    }
    return sheets_.front();
}

std::string plan_answers::answer(std::string_view plan, std::string_view x_field,
    std::string_view y_field, std::span<const plan_field> fields)
{
    // Cleared first, so that after a refusal or an exception no chart of an earlier plan is left.
    chart_ = {};
    drawing_ = {};
    charted_.clear();
    read_plan read = read_plan_query(plan);
    // Both axes are read before the errors are looked at, so one answer shows their refusals along
    // with the plan's.
    const auto x = axis_field("x", x_field, read.errors);
    const auto y = axis_field("y", y_field, read.errors);
    std::string out = "{\"query\":" + json_string(plan) + ',';
    append_errors(out, read.errors, fields);
    if (!read.errors.empty() || !read.search || !x || !y) {
        return out + "}";
    }
    const planner::table_search& search = *read.search;
    const planner::status_sheets& sheets = sheets_of(search.status);
    planner::table_and_chart found = planner::search_table_and_chart(search, *x, *y, &sheets);
    // Set only once the search has returned: a search that throws leaves the key empty, and
    // fighter_at() asks again.
    charted_ = chart_key(plan, x_field, y_field);
    chart_ = std::move(found.chart);
    drawing_ = draw_chart(chart_, *x, *y);
    out += ",\"link\":" + json_string(plan_link(plan));
    append_table(out, search, found.table);
    append_misses(out, search, found.table, sheets);
    append_chart(out, chart_, drawing_);
    return out + "}";
}

std::string plan_answers::plan_csv(std::string_view plan)
{
    const read_plan read = read_plan_query(plan);
    if (!read.search) {
        return {};
    }
    return planner::rows_csv(
        planner::search_table(*read.search, &sheets_of(read.search->status)).rows);
}

std::string plan_answers::fighter_at(
    std::string_view plan, std::string_view x_field, std::string_view y_field, std::size_t index)
{
    // The JSON is dropped here; the call is made for the chart it leaves. A refused plan leaves no
    // points, so the index check gives an empty text. The call also replaces the drawing, so a
    // span taken earlier from chart_points() no longer holds.
    if (chart_key(plan, x_field, y_field) != charted_) {
        answer(plan, x_field, y_field);
    }
    return index < chart_.points.size() ? fighter_fragment(chart_.points[index].first)
                                        : std::string();
}

std::string failed_answer(std::string_view plan, std::string_view message)
{
    return "{\"query\":" + json_string(plan) + ",\"errors\":[],\"failed\":" + json_string(message)
        + "}";
}

} // namespace varnholt::web
