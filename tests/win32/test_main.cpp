// The command line of the driver's test programs: GoogleTest's options, then varnholt.exe, the
// probe and the wine prefix.

#include "test_paths.h"

#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>

namespace win32_test {

test_paths given;

} // namespace win32_test

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    std::signal(SIGPIPE, SIG_IGN); // a probe that died is an error to report, not a silent end
    if (argc != 4) {
        std::fprintf(
            stderr, "usage: %s [gtest options] VARNHOLT_EXE PROBE_EXE WINE_PREFIX\n", argv[0]);
        return 2;
    }
    win32_test::given = { argv[1], argv[2], argv[3] };
    return RUN_ALL_TESTS();
}
