#pragma once

// A refusal of the plan's fields in a player's words, naming each field as the page labels it.

#include "query_error.h"

#include <string>
#include <string_view>

namespace varnholt::web {

// The refusal of the value of that key's field ("height", "min", ..., "x" and "y" of the chart).
std::string plan_refusal(const planner::query_error& error, std::string_view key);

// The refusal of a key that names no field of the plan.
std::string unknown_key_refusal(std::string_view key);

} // namespace varnholt::web
