#pragma once

// What the page's plan view asks of a plan (see plan_query.h), as JSON and CSV texts.

#include "chart.h"
#include "status_sheets.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>

namespace varnholt::web {

// The page's answers to its plans. It keeps the sheets of the last few Statuses searched, so that
// a change of the query but its Status, or a Status typed and then typed back (as the plan follows
// the window's entry), computes nothing; and the last chart, whose points name
// their fighters only when asked: fragments for thousands of points cost more than the search.
class plan_answers {
public:
    // {"errors":[{"key":..,"message":..}],"line":"<table's first line>","note":"<said when
    // nothing matches>","columns":[{"key":..,"heading":..,"sortable":true}],"rows":[{"cells":[..],
    // "fighter":"<the fighter's share fragment>"}]}
    std::string plan_json(std::string_view plan);

    // The bytes `varnholt-cli table --format csv` writes for the plan; empty when it has errors.
    std::string plan_csv(std::string_view plan);

    // {"errors":[..],"matched":N,"x":{"least":a,"most":b},"y":{..},"points":[[x,y,count],..],
    // "front":[[x,y,"<fragment>"],..]} for the figures named as --sort names them.
    std::string chart_json(
        std::string_view plan, std::string_view x_field, std::string_view y_field);

    // The share fragment of the first fighter at the last chart's point of that index; empty
    // when there is none.
    std::string fighter_at(std::size_t index) const;

private:
    const planner::status_sheets& sheets_of(std::int32_t status);

    std::list<planner::status_sheets> sheets_; // the latest first

    planner::search_chart last_;
};

} // namespace varnholt::web
