#pragma once

// The advice sections' answers for the fighter the window shows, named by its share fragment:
// what each single change would do, how each figure was worked out, and the same design at every
// Status. Each is JSON, ready to set: every difference, line and fragment comes from here.

#include "status_sheets.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace varnholt::web {

// {"fighter":true,"columns":[{"key","heading"}],"sorted":{"key","order"},"said","rows":[{"name",
// "line","fragment","control","cells"}]}: every change, sorted by one figure's difference when
// `sort` names one (ratings' gains first, "descending", as the planner sorts; key "" in listing
// order); "control" is the radio button or the list that makes the change, or "". A fragment
// naming no fighter answers {"fighter":false}.
std::string what_if_answer(std::string_view fragment, std::string_view sort);

// {"fighter":true,"said","steps":[line, ...]}: the calculator's own steps in its order.
std::string working_answer(std::string_view fragment);

// {"fighter":true,"columns":[...],"rows":[{"status","fragment","current","cells"}],"chart":svg}:
// the design from the lowest Status to the highest, the shown one marked.
std::string statuses_answer(std::string_view fragment);

// The sheets of every fighter of a Status, as the plan's search keeps them.
using sheets_source = std::function<const planner::status_sheets&(std::int32_t status)>;

// {"fighter":true,"said","lines":[..],"nearest":{"name","fragment"} or null}: each figure's place
// among the fighters of the Status, and those better on the two figures named, which "said" counts
// (as --sort names them; the weight and the Scoring Rating when unknown).
std::string standing_answer(std::string_view fragment, std::string_view x_field,
    std::string_view y_field, const sheets_source& sheets_of);

} // namespace varnholt::web
