#pragma once

// The calculator's working of one fighter as lines a person reads, one per step.

#include "fighter_row.h"
#include "working.h"

#include <string>
#include <vector>

namespace varnholt::planner {

// "STR = Round((free APs × STR share) × STR bias multiplier) = Round((57 × 0.43) × 1)
// = Round(24.51) = 25", and the choice the step is taken for, if any: " (KP A lot)".
std::string working_line(const working_step& step, const fighter_choice& choice);

// The steps that worked the row's figures out, computed again with the calculator's recorder.
std::vector<working_step> row_working(const fighter_row& row);

// The choice a step is taken for, as the window names it; empty when none.
std::string cause_name(working_cause cause, const fighter_choice& choice);

} // namespace varnholt::planner
