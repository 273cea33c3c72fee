// varnholt-cli: the window's fighter figures, from the command line.

#include "cli.h"

#include <cstdio>
#include <string_view>
#include <unistd.h>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv)
{
#ifdef _WIN32
    // Lines end in a bare LF everywhere, so that the output is the same bytes on every system.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const varnholt::cli::console io {
        [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); },
        [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); },
        isatty(STDERR_FILENO) != 0,
    };
    const int code = varnholt::cli::run(args, io);
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fputs("varnholt-cli: cannot write to standard output\n", stderr);
        return 1;
    }
    return code;
}
