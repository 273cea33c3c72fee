#pragma once

#include "entry_checks.h"

#include <string_view>

namespace varnholt::cli {

// The Status and height texts, checked in the window's order and with its words. Throws
// conversion_error, or entry_error carrying the window's refusal.
entry_check admitted_entries(std::string_view status_text, std::string_view height_text);

} // namespace varnholt::cli
