#pragma once

// A control's id is its place in the layout table, above the ids the dialog manager keeps for its
// own buttons (IDOK, IDCANCEL, ...), so that a program beside the window can find it by name.

#include "form_layout.h"

#include <string_view>

namespace varnholt {

inline constexpr int first_control_id = 100;

int control_id(std::string_view name);

// The control with that id, or nullptr.
const control_layout* control_of_id(int id);

} // namespace varnholt
