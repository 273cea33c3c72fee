#pragma once

// What the page's plan view asks of a plan (see plan_query.h), as JSON and CSV texts.

#include "chart.h"
#include "plan_chart.h"
#include "plan_fields.h"
#include "status_sheets.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <span>
#include <string>
#include <string_view>

namespace varnholt::web {

// The page's answers to its plans. It keeps the sheets of the last few Statuses searched, so that
// a change of the query but its Status, or a Status typed and then typed back (as the plan follows
// the window's entry), computes nothing; and the last chart, whose points name their fighters
// only when asked: fragments for thousands of points cost more than the search.
class plan_answers {
public:
    // The rows and the chart of one sweep, ready to set, for the query and the chart's figures
    // (named as --sort names them):
    // {"query":"<the plan>","errors":[{"key":..,"message":..,"fields":[..]}],
    //  "link":"<the share link's plan>","line":"<table's first line, or its note when nothing
    //  matches>","columns":[{"key":..,"heading":..,"sortable":true}],
    //  "rows":[{"cells":[..],"fighter":"<the fighter's share fragment>"}],
    //  "sorted":{"key":..,"order":"descending"} (when sorted),
    //  "misses":{..} (when the bounds leave no fighter: misses_json, each with its fragment),
    //  "chart":{"matched":N,"frame":..,"markup":..,"dots":..,"points":N,"stride":5}}.
    // "fields" are the places in `fields` of those showing the refusal; with any refusal the
    // answer ends after "errors".
    std::string answer(std::string_view plan, std::string_view x_field, std::string_view y_field,
        std::span<const plan_field> fields = {});

    // The bytes `varnholt-cli table --format csv` writes for the plan; empty when it has errors.
    std::string plan_csv(std::string_view plan);

    // The share fragment of the first fighter at the point of that index of the plan's chart;
    // empty when there is none.
    std::string fighter_at(std::string_view plan, std::string_view x_field,
        std::string_view y_field, std::size_t index);

    // The last answer's points, chart_point_values each.
    std::span<const double> chart_points() const { return drawing_.points; }

    // The sheets of a Status, computed once for the plan and whatever else asks in its worker.
    const planner::status_sheets& sheets_of(std::int32_t status);

private:
    std::list<planner::status_sheets> sheets_; // the latest first

    std::string charted_; // the plan and figures of the last chart
    planner::search_chart chart_;
    chart_drawing drawing_;
};

// The answer to a plan whose search failed: {"query":..,"errors":[],"failed":"<the words>"}.
std::string failed_answer(std::string_view plan, std::string_view message);

} // namespace varnholt::web
