#pragma once

// The fighters a table lists: every covered choice of its heights, cuts and builds at one
// Status that keeps within the bounds, in listing order or sorted, all of them or the first few.

#include "bounds.h"
#include "fighter_row.h"
#include "figures.h"
#include "selections.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace varnholt::planner {

struct table_search {
    std::int32_t status = 0;
    std::vector<std::int32_t> heights; // admitted, ascending
    table_choices choices;
    std::vector<figure_bound> bounds;
    std::optional<sort_field> sort;
    std::optional<std::size_t> top;
};

struct search_result {
    std::vector<fighter_row> rows;
    std::size_t searched = 0; // the fighters the search covers
    std::size_t matched = 0; // of these, the ones within the bounds
};

// Listing order is height, cut and build, then the choices in the order of the window's buttons
// (template, bias, KP, CHN, CND). A sort keeps listing order among equal figures.
search_result search_table(const table_search& search);

} // namespace varnholt::planner
