#pragma once

// The chart as the page draws it, ready to set: a box of 320 × 220 with room for the axes'
// numbers, higher figures up, every point placed to a tenth of a pixel.

#include "chart.h"
#include "fighter_row.h"

#include <string>
#include <string_view>
#include <vector>

namespace varnholt::web {

inline constexpr int chart_width = 320;
inline constexpr int chart_height = 220;

// Per point of the chart, in its order: the two figures, the fighters there, and its place.
inline constexpr std::size_t chart_point_values = 5;

struct chart_drawing {
    // The axes' names and ranges, to place a fighter's mark on this chart later.
    std::string frame;
    // The chart's elements: the axes with their numbers and names, the points' path without its
    // dots, the front's line and its points; empty when nothing matched.
    std::string markup;
    // The points' path: one dot per place, however many points share it.
    std::string dots;
    std::vector<double> points; // chart_point_values per point
};

chart_drawing draw_chart(
    const planner::search_chart& chart, planner::sort_field x, planner::sort_field y);

// The mark of a fighter on the chart of that frame, as the circle's markup; empty when the chart
// does not reach its figures.
std::string fighter_mark(std::string_view frame, const planner::fighter_row& fighter);

} // namespace varnholt::web
