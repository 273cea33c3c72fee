#pragma once

// What the tests run, from the command line: varnholt.exe, the probe and the wine prefix.

#include <string>

namespace win32_test {

struct test_paths {
    std::string program; // varnholt.exe
    std::string probe; // win32_probe.exe
    std::string prefix; // the private wine prefix
};

extern test_paths given;

} // namespace win32_test
