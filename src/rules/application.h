#pragma once

// What the application shell shows of itself: its title, and the text of its error box.

#include "version.h"

#include <string>
#include <string_view>

namespace varnholt {

// The window's caption, the task-bar title and the error box's caption.
inline constexpr std::string_view application_title = "Varnholt v" VARNHOLT_VERSION;

// An error's message as the error box shows it: a full stop is added unless the message ends in
// one or in a character of lower code.
std::string with_full_stop(std::string_view message);

} // namespace varnholt
