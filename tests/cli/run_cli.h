/*
 * Calls the tool's entry point directly with two callbacks that append to strings, so a test reads
 * the exit code and both streams without a shell or files.
 */
#pragma once

// Runs the tool in-process, collecting what it writes.

#include "cli.h"

#include <string>
#include <string_view>
#include <vector>

struct cli_result {
    int code = -1;
    std::string out;
    std::string err;
};

inline cli_result run_cli(const std::vector<std::string_view>& args)
{
    cli_result result;
    const varnholt::cli::console io {
        [&result](std::string_view text) { result.out += text; },
        [&result](std::string_view text) { result.err += text; },
        false,
    };
    result.code = varnholt::cli::run(args, io);
    return result;
}
