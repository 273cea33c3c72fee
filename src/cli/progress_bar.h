#pragma once

#include "all_command.h"

namespace varnholt::cli {

// A one-line bar, redrawn in place whenever the percentage changes, wiped when done.
progress_function progress_bar(const write_function& terminal);

} // namespace varnholt::cli
