#pragma once

#include <string_view>
#include <windows.h>

namespace varnholt {

// The application's modal error box for an error that left a handler: captioned with the
// application title, error icon, OK, and the message with its full stop.
void show_error_box(HWND owner, std::string_view message);

} // namespace varnholt
