// The executable itself: the golden files of its command lines, and `all` through a pipe.

#include "golden_file.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::string read_file(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a shell line in which $CLI is the tool (started by $EMULATOR, if any), $OUT and $ERR files
// for its streams.
golden_result run_shell(const std::string& line)
{
    // ctest runs each test in its own process, several at once: the files are per process.
    const std::string stem = testing::TempDir() + "varnholt_cli_" + std::to_string(getpid());
    const std::string out = stem + "_out";
    const std::string err = stem + "_err";
    const std::string command = "CLI='" VARNHOLT_CLI "' EMULATOR='" VARNHOLT_CLI_EMULATOR "' OUT='"
        + out + "' ERR='" + err + "'; " + line;
    const int status = std::system(command.c_str());
    golden_result result { WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(out),
        read_file(err) };
    std::remove(out.c_str());
    std::remove(err.c_str());
    return result;
}

class Golden : public testing::TestWithParam<std::string> { };

// Each command line of the file, run by the shell with its pipes, gives what the file says.
TEST_P(Golden, CommandLinesGiveTheirOutputErrorsAndExitStatus)
{
    std::vector<std::string> errors;
    const std::vector<golden_entry> entries = read_golden(golden_path(GetParam()), errors);
    EXPECT_EQ(errors, std::vector<std::string> {});
    EXPECT_FALSE(entries.empty());
    for (const golden_entry& e : entries) {
        SCOPED_TRACE(GetParam() + ".txt:" + std::to_string(e.line) + ": varnholt-cli" + e.command);
        const golden_result r
            = run_shell("{ $EMULATOR \"$CLI\"" + e.command + "; } >\"$OUT\" 2>\"$ERR\"");
        EXPECT_EQ(r.out, e.expected.out);
        EXPECT_EQ(r.err, e.expected.err);
        EXPECT_EQ(r.code, e.expected.code);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Golden, testing::ValuesIn(golden_files()),
    [](const testing::TestParamInfo<std::string>& param_info) { return param_info.param; });

// Standard error is a file here, not a terminal, so no progress bar may appear on it.
TEST(Program, AllThroughAPipeGivesEveryRowAndNothingOnStandardError)
{
    const golden_result r = run_shell("{ $EMULATOR \"$CLI\" all 2>\"$ERR\"; echo \"exit $?\"; } | "
                                      "awk '{ before = last; last = $0 } "
                                      "END { print NR - 1; print before; print last }' >\"$OUT\"");
    std::istringstream lines(r.out);
    std::string count, last_row, exit_line;
    std::getline(lines, count);
    std::getline(lines, last_row);
    std::getline(lines, exit_line);
    EXPECT_EQ(count, "12891313"); // the header and 12,891,312 rows
    EXPECT_TRUE(last_row.starts_with("28,25,high,very-heavy,balanced,none,lot,high,high,"))
        << last_row;
    EXPECT_EQ(exit_line, "exit 0");
    EXPECT_EQ(r.err, "");
}

} // namespace
