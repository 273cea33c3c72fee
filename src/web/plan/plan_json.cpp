#include "plan_json.h"

#include "chart.h"
#include "fighter_row.h"
#include "plan_query.h"
#include "share_link.h"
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

std::string fighter_fragment(const planner::fighter_row& row)
{
    return to_fragment(
        { std::to_string(row.status), std::to_string(row.height), row.cut, row.build, row.choice });
}

void append_errors(std::string& out, const std::vector<plan_error>& errors)
{
    out += "\"errors\":[";
    for (const plan_error& e : errors) {
        out += &e == &errors.front() ? "{" : ",{";
        out += "\"key\":" + json_string(e.key) + ",\"message\":" + json_string(e.message) + "}";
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

void append_range(std::string& out, std::string_view name, std::int64_t least, std::int64_t most)
{
    out += ",\"" + std::string(name) + "\":{\"least\":";
    append_number(out, least);
    out += ",\"most\":";
    append_number(out, most);
    out += "}";
}

void append_chart(std::string& out, const planner::search_chart& chart)
{
    out += ",\"matched\":";
    append_number(out, static_cast<std::int64_t>(chart.matched));
    const auto& points = chart.points;
    const auto [low_y, high_y] = std::minmax_element(
        points.begin(), points.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
    append_range(
        out, "x", points.empty() ? 0 : points.front().x, points.empty() ? 0 : points.back().x);
    append_range(out, "y", points.empty() ? 0 : low_y->y, points.empty() ? 0 : high_y->y);
    out += ",\"points\":[";
    for (const planner::chart_point& p : points) {
        out += &p == &points.front() ? "[" : ",[";
        append_number(out, p.x);
        out += ",";
        append_number(out, p.y);
        out += ",";
        append_number(out, static_cast<std::int64_t>(p.count));
        out += ']';
    }
    out += "],\"front\":[";
    for (const std::size_t i : chart.front) {
        out += i == chart.front.front() ? "[" : ",[";
        append_number(out, points[i].x);
        out += ",";
        append_number(out, points[i].y);
        out += ',';
        out += json_string(fighter_fragment(points[i].first));
        out += ']';
    }
    out += "]";
}

// A figure's name for a chart's axis, read as --sort reads it, with its words when it names none.
std::optional<planner::sort_field> axis_field(
    std::string_view key, std::string_view name, std::vector<plan_error>& errors)
{
    planner::table_query sorted;
    try {
        planner::read_query_option(sorted, "--sort", name);
    } catch (const std::invalid_argument& e) {
        errors.push_back({ std::string(key), e.what() });
    }
    return sorted.sort;
}

} // namespace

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

std::string plan_answers::plan_json(std::string_view plan)
{
    const read_plan read = read_plan_query(plan);
    std::string out = "{";
    append_errors(out, read.errors);
    if (!read.search) {
        return out + ",\"line\":\"\",\"note\":\"\",\"columns\":[],\"rows\":[]}";
    }
    const planner::search_result result
        = planner::search_table(*read.search, &sheets_of(read.search->status));
    out += ",\"line\":" + json_string(first_line(*read.search, result));
    out += ",\"note\":" + json_string(result.rows.empty() ? planner::no_match_note : "");
    const planner::text_table table = planner::table_cells(*read.search, result.rows);
    append_columns(out, result.rows.empty() ? std::vector<planner::text_column> {} : table.columns);
    append_rows(out, table, result.rows);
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

std::string plan_answers::chart_json(
    std::string_view plan, std::string_view x_field, std::string_view y_field)
{
    last_ = {};
    read_plan read = read_plan_query(plan);
    const auto x = axis_field("x", x_field, read.errors);
    const auto y = axis_field("y", y_field, read.errors);
    std::string out = "{";
    append_errors(out, read.errors);
    if (!read.errors.empty() || !read.search || !x || !y) {
        return out + R"(,"matched":0,"x":{"least":0,"most":0},"y":{"least":0,"most":0},)"
            + R"("points":[],"front":[]})";
    }
    last_ = planner::chart_search(*read.search, *x, *y, &sheets_of(read.search->status));
    append_chart(out, last_);
    return out + "}";
}

std::string plan_answers::fighter_at(std::size_t index) const
{
    return index < last_.points.size() ? fighter_fragment(last_.points[index].first)
                                       : std::string();
}

} // namespace varnholt::web
