#pragma once

// A fighter of the planner's rows and the share link's fragment that names it, both ways.

#include "fighter_row.h"
#include "share_link.h"

#include <string>

namespace varnholt::web {

std::string fighter_fragment(const planner::fighter_row& row);

// The fighter's figures, computed as the window computes them.
planner::fighter_row fighter_row_of(const shared_inputs& in);

} // namespace varnholt::web
