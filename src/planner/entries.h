#pragma once

#include "entry_checks.h"
#include "selections.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace varnholt::planner {

// The Status and height texts, checked in the window's order and with its words. Throws
// conversion_error, or entry_error carrying the window's refusal.
entry_check admitted_entries(std::string_view status_text, std::string_view height_text);

struct table_entries {
    std::int32_t status = 0;
    std::vector<std::int32_t> heights; // ascending, each once
};

// The Status and the heights of a table. One height as typed is checked as above; of a range or
// list the tallest height is checked first, then the shortest, as the window would refuse them.
table_entries admitted_table_entries(std::string_view status_text, const height_choice& heights);

} // namespace varnholt::planner
