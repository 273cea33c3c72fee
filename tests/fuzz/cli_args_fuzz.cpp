// varnholt-cli's command line, fed any arguments: the input is split at NUL bytes into argv.
// Whatever the arguments, the tool answers with exit code 0 (output, no error text), 1 (the
// window's words for the refused entry) or 2 (the usage message), and never writes half an answer.

#include "cli.h"
#include "command_errors.h"
#include "options.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args;
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t nul = std::min(input.find('\0', start), input.size());
        args.push_back(input.substr(start, nul - start));
        start = nul + 1;
    }
    if (size == 0) {
        args.clear();
    }
    if (!args.empty() && args.front() == "all" && args.size() == 1) {
        // The whole domain takes seconds; its parsing is all there is to fuzz.
        require(
            std::holds_alternative<varnholt::cli::all_request>(varnholt::cli::parse_command(args)),
            "'all' read as another command");
        return 0;
    }

    if (!args.empty() && args.front() == "table") {
        // A search may list 402,192 rows, seconds of formatting under the sanitizers; a cap on
        // the rows keeps each input within the time limit while the whole search still runs.
        args.push_back("--top=100");
    }

    std::string out, err;
    const varnholt::cli::console io {
        [&](std::string_view text) { out += text; },
        [&](std::string_view text) { err += text; },
        false,
    };
    const int code = varnholt::cli::run(args, io);
    require(code >= 0 && code <= 2, "exit code outside 0..2");
    if (code == 0) {
        require(!out.empty() && err.empty(), "success without output, or with an error text");
        return 0;
    }
    require(out.empty(), "an error after part of the output");
    require(!err.empty() && err.back() == '\n', "an error text that is not whole lines");
    if (code == 1) {
        // The window's words, or the conversion message quoting the text as given, line breaks
        // included.
        const bool range = err == "Not enough APs\n" || err == "Too Tall\n" || err == "Too Short\n";
        const bool conversion
            = err.starts_with('\'') && err.ends_with("' is not a valid integer value\n");
        require(range || conversion, "a refused entry without the window's words");
    } else {
        require(err.starts_with("varnholt-cli") && err.ends_with(" --help'.\n"),
            "a usage error without the way to help");
    }
    return 0;
}
