// The executable itself: exit codes, the standard streams, and `all` through a pipe.

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct program_result {
    int code = -1;
    std::string out;
    std::string err;
};

std::string read_file(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a shell line in which $CLI is the tool (started by $EMULATOR, if any), $OUT and $ERR files
// for its streams.
program_result run_shell(const std::string& line)
{
    // ctest runs each test in its own process, several at once: the files are per process.
    const std::string stem = testing::TempDir() + "varnholt_cli_" + std::to_string(getpid());
    const std::string out = stem + "_out";
    const std::string err = stem + "_err";
    const std::string command = "CLI='" VARNHOLT_CLI "' EMULATOR='" VARNHOLT_CLI_EMULATOR "' OUT='"
        + out + "' ERR='" + err + "'; " + line;
    const int status = std::system(command.c_str());
    program_result result { WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(out),
        read_file(err) };
    std::remove(out.c_str());
    std::remove(err.c_str());
    return result;
}

program_result run_program(const std::string& args)
{
    return run_shell("$EMULATOR \"$CLI\" " + args + " >\"$OUT\" 2>\"$ERR\"");
}

TEST(Program, PrintsASheetAndExitsWithZero)
{
    const program_result r
        = run_program("fighter --status 15 --height 5 --cut normal --template slugger");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("\nScoring Rating: 928\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
}

TEST(Program, RefusedEntryExitsWithOneAndLeavesStandardOutputEmpty)
{
    const program_result r = run_program("table --status -1 --height 0");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Not enough APs\n");
}

TEST(Program, UnknownOptionExitsWithTwoAndLeavesStandardOutputEmpty)
{
    const program_result r = run_program("table --status 1 --height 0 --format xml");
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.err.starts_with("varnholt-cli table: unknown value 'xml' for --format")) << r.err;
}

// Standard error is a file here, not a terminal, so no progress bar may appear on it.
TEST(Program, AllThroughAPipeGivesEveryRowAndNothingOnStandardError)
{
    const program_result r = run_shell("{ $EMULATOR \"$CLI\" all 2>\"$ERR\"; echo \"exit $?\"; } | "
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
