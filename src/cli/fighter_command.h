#pragma once

#include "fighter_row.h"
#include "options.h"

#include <string>

namespace varnholt::cli {

// The whole output of `fighter`. Throws conversion_error or entry_error before producing any.
std::string fighter_output(const fighter_request& request);

} // namespace varnholt::cli
