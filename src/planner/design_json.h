#pragma once

// One design's what-if, working and standing as JSON, for every front-end that hands them on
// as data: varnholt-cli's --format json, and the page.

#include "fighter_row.h"
#include "standing.h"
#include "what_if.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace varnholt::planner {

// An array of one object per change: change, option, value, each figure's difference under the
// CSV's names, forced_kp and line.
std::string what_if_json(const std::vector<what_if_change>& changes);

// An array of one object per step: quantity, cause, rule, values, before_rounding, result, line.
std::string working_json(const fighter_row& row);

// An object: figures (figure, value, lower, fighters, percent_higher_than, line), x, y, better
// and nearest (a row's members, or null).
std::string standing_json(const std::array<figure_standing, figure_names.size()>& standings,
    const dominance& better, std::int32_t status);

} // namespace varnholt::planner
