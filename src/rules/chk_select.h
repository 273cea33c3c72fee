#pragma once

#include "form_controls.h"

namespace varnholt {

// The one recalculation behind every input of the window: checks the entries, runs the checked
// template, writes the results and the description. Conversion and floating-point errors leave it
// as exceptions, after whatever it had written.
void chk_select(form_controls& form);

} // namespace varnholt
