#pragma once

// The first line of `table --format text`, saying what was searched and how much was found:
// "Status 15, heights -2..25, any cut, any build, weight ≤ 150: 12,345 of 402,192 fighters".

#include "search.h"

#include <string>

namespace varnholt::planner {

// The Status, the heights, the cut and build ("any" when all are covered), each narrowed choice
// of the buttons, each bound; then "top K of " when --top left some out, "M of " when bounds
// apply, and the number of fighters searched. One line, however long.
std::string search_statement(const table_search& search, const search_result& result);

// A count with its thousands grouped: "402,192".
std::string with_thousands(std::size_t count);

} // namespace varnholt::planner
