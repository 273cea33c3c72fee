#pragma once

// Every fighter a search matches, as points of two figures: one point per distinct pair of
// values, with how many fighters share it, and the line of the best at each value across.

#include "fighter_row.h"
#include "figures.h"
#include "search.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace varnholt::planner {

struct chart_point {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::size_t count = 0; // the fighters at this point
    fighter_row first; // the first of them in listing order
};

struct search_chart {
    std::size_t matched = 0; // the counts' sum
    std::vector<chart_point> points; // ascending x, then ascending y
    // Indices into points, ascending x: for each x its highest y, kept only when it is higher than
    // the front's y at every lower x (more across only when better up).
    std::vector<std::size_t> front;
};

// Sort and top of the search are left out: the chart shows every match.
search_chart chart_search(
    const table_search& search, sort_field x, sort_field y, const status_sheets* sheets = nullptr);

struct table_and_chart {
    search_result table;
    search_chart chart; // of every match, whatever the table's sort and top
};

// The table's rows and the chart of its matches from one sweep of the Status.
table_and_chart search_table_and_chart(
    const table_search& search, sort_field x, sort_field y, const status_sheets* sheets = nullptr);

} // namespace varnholt::planner
