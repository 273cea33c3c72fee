#pragma once

// Which controls Tab stops at. Entries and lists always do; a radio button keeps a flag of its
// own, which checking it sets and unchecking it clears.

#include "form_layout.h"

namespace varnholt {

// Whether the control is a tab stop when the window opens: its stored flag, or a checked button.
bool starts_as_tab_stop(const control_layout& control);

// A radio button's tab-stop flag once its checked state went from `was_checked` to `checked`: a
// button that becomes checked becomes its group's tab stop, the one it unchecked stops being one,
// and a button whose state stayed keeps its flag.
bool tab_stop_after(bool tab_stop, bool was_checked, bool checked);

} // namespace varnholt
