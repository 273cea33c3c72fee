#pragma once

#include "all_command.h"

#include <span>
#include <string_view>

namespace varnholt::cli {

// Where the tool writes; main binds these to the standard streams, tests to strings.
struct console {
    write_function out;
    write_function err;
    bool err_is_terminal = false;
};

// Runs the command line (without the program name) and gives the exit code: 0 done,
// 1 an entry the window refuses or a fault of the tool, 2 a command line the tool does not
// understand. Throws nothing: every failure is said through io.err.
int run(std::span<const std::string_view> args, const console& io);

} // namespace varnholt::cli
