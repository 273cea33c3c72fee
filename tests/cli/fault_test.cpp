// A fault of the tool itself, here a standard output that cannot take the answer: said on standard
// error in the tool's words, with exit code 1, never an abort.

#include "cli.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct fault_case {
    const char* name;
    std::vector<std::string_view> args;
    std::string err;
};

void PrintTo(const fault_case& c, std::ostream* os)
{
    *os << c.name;
}

class Fault : public testing::TestWithParam<fault_case> { };

TEST_P(Fault, IsSaidOnStandardErrorWithExitCode1)
{
    std::string err;
    const varnholt::cli::console io {
        [](std::string_view) { throw std::runtime_error("No space left on device"); },
        [&err](std::string_view text) { err += text; },
        false,
    };
    EXPECT_EQ(varnholt::cli::run(GetParam().args, io), 1);
    EXPECT_EQ(err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(Commands, Fault,
    testing::Values(fault_case { "table", { "table", "--status", "2147483647", "--height", "5" },
                        "varnholt-cli table: No space left on device\n" },
        fault_case { "fighter",
            { "fighter", "--status", "2147483647", "--height", "5", "--template", "flasher" },
            "varnholt-cli fighter: No space left on device\n" },
        fault_case { "all", { "all" }, "varnholt-cli all: No space left on device\n" },
        fault_case { "help", { "--help" }, "varnholt-cli: No space left on device\n" }),
    [](const auto& param_info) { return std::string(param_info.param.name); });

} // namespace
