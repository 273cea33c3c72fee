#pragma once

#include "fighter_row.h"
#include "options.h"

#include <string>

namespace varnholt::cli {

// The fighter a request names, once its entries pass the window's checks; a Flasher with "A lot".
// Throws conversion_error or entry_error.
planner::fighter_row requested_row(const fighter_request& request);

// "slugger: Status 15, height 5, cut normal, build normal, bias none, KP none, CHN average, ..."
std::string design_line(const planner::fighter_row& row, bool with_status = true);

// The whole output of `fighter`. Throws conversion_error or entry_error before producing any.
std::string fighter_output(const fighter_request& request);

} // namespace varnholt::cli
