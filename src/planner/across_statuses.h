#pragma once

// One design (height, cut, build and choices) at every Status whose fighter differs.

#include "fighter_row.h"

#include <vector>

namespace varnholt::planner {

// Status 0 to 28, the design's own Status ignored.
std::vector<fighter_row> across_statuses(const fighter_row& design);

} // namespace varnholt::planner
