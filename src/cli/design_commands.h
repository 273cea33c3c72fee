#pragma once

// The commands about one design: what each change would do, where it stands in its Status, and
// the design at every Status. Each throws conversion_error or entry_error before any output.

#include "options.h"

#include <string>

namespace varnholt::cli {

std::string what_if_output(const what_if_request& request);
std::string standing_output(const standing_request& request);
std::string statuses_output(const statuses_request& request);

} // namespace varnholt::cli
