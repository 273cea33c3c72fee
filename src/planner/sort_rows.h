#pragma once

// The order a sorted table lists its fighters in, shared by the search and its callers.

#include "fighter_row.h"
#include "figures.h"

#include <vector>

namespace varnholt::planner {

// Ratings highest first, stats and weight lowest first; ties keep their order.
void sort_rows(std::vector<fighter_row>& rows, sort_field field);

} // namespace varnholt::planner
