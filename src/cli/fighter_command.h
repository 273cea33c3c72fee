#pragma once

#include "fighter_row.h"
#include "options.h"

#include <string>

namespace varnholt::cli {

// The three rating lines, worded as the window writes them.
std::string efficiency_caption(const fighter_sheet& sheet);
std::string percent_caption(const fighter_sheet& sheet);
std::string scoring_caption(const fighter_sheet& sheet);

// The whole output of `fighter`. Throws conversion_error or entry_error before producing any.
std::string fighter_output(const fighter_request& request);

} // namespace varnholt::cli
