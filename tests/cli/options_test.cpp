// The command line, in process, so that every build runs it, the Windows and WebAssembly ones
// included: each golden file's command lines that need no shell (tests/cli/golden: the refusals,
// the help and whole answers), and what only the first line of an answer shows.

#include "golden_file.h"
#include "run_cli.h"

#include <gtest/gtest.h>

namespace {

// Without a line break find returns npos, and substr then gives the whole text.
std::string first_line(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

class GoldenInProcess : public testing::TestWithParam<std::string> { };

TEST_P(GoldenInProcess, CommandLinesGiveTheirOutputErrorsAndExitCode)
{
    std::vector<std::string> errors;
    const std::vector<golden_entry> entries = read_golden(golden_path(GetParam()), errors);
    // A file that cannot be opened fails here: its list of entries is empty, so the loop below
    // would pass without running a command.
    EXPECT_EQ(errors, std::vector<std::string> {});
    for (const golden_entry& e : entries) {
        if (e.command.find('|') != std::string::npos) {
            continue; // the program's own test runs a pipe
        }
        SCOPED_TRACE(GetParam() + ".txt:" + std::to_string(e.line) + ": varnholt-cli" + e.command);
        const auto args = plain_arguments(e.command);
        // ASSERT leaves the test at once, because the next line dereferences args and needs a
        // value in it.
        ASSERT_TRUE(args) << "a command line that needs the shell without a pipe";
        // The tool gets views into the strings of args, which stays alive until the end of this
        // pass of the loop.
        const cli_result r = run_cli({ args->begin(), args->end() });
        EXPECT_EQ(r.out, e.expected.out);
        EXPECT_EQ(r.err, e.expected.err);
        EXPECT_EQ(r.code, e.expected.code);
    }
}

// The file names double as test names, so they must be unique and hold nothing but ASCII letters,
// digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Files, GoldenInProcess, testing::ValuesIn(golden_files()),
    [](const testing::TestParamInfo<std::string>& param_info) { return param_info.param; });

// args holds views, so the text behind them must outlive the case; the string literals below do.
struct acceptance {
    const char* name;
    std::vector<std::string_view> args;
    std::string first_line;
};

// GoogleTest finds this by argument-dependent lookup and shows a failing case by its name instead
// of by the bytes of the struct.
void PrintTo(const acceptance& a, std::ostream* os)
{
    *os << a.name;
}

class Acceptance : public testing::TestWithParam<acceptance> { };

TEST_P(Acceptance, ExitsWithZeroAndSaysNothingOnStandardError)
{
    const acceptance& a = GetParam();
    const cli_result result = run_cli(a.args);
    // The exit code and standard error are compared whole, standard output by its first line
    // alone, so these cases pin the summary and not the rows beneath it.
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(first_line(result.out), a.first_line);
}

// The summary spells out the entries as the tool understood them, so it shows what parsing made of
// them. Options left out appear with their defaults (cut low, build normal and so on), `-0` reads
// as 0 and `007` as 7. In the repeated option the 3 replaces the -1 before it, and the run still
// succeeds. `--top 1` gives `top 1 of 684`, while a sorted table without it gives the plain count.
INSTANTIATE_TEST_SUITE_P(Entries, Acceptance,
    testing::Values(acceptance { "defaults_are_the_windows_start",
                        { "fighter", "--status", "0", "--height", "0", "--template", "slugger" },
                        "slugger: Status 0, height 0, cut low, build normal, bias none, KP none, "
                        "CHN average, CND average" },
        acceptance { "every_choice_and_equals_form",
            { "fighter", "--status=7", "--height=-2", "--template=balanced", "--cut", "high",
                "--build=very-heavy", "--bias", "agl", "--kp", "little", "--chn", "low",
                "--cnd=high" },
            "balanced: Status 7, height -2, cut high, build very-heavy, bias agl, KP little, CHN "
            "low, CND high" },
        acceptance { "minus_zero_and_leading_zeros",
            { "fighter", "--status", "-0", "--height", "007", "--template", "dancer" },
            "dancer: Status 0, height 7, cut low, build normal, bias none, KP none, CHN average, "
            "CND average" },
        acceptance { "tallest_and_shortest",
            { "table", "--status", "999", "--height", "25", "--sort", "end_percent", "--top", "1" },
            "Status 999, height 25, cut low, build normal: top 1 of 684 fighters" },
        acceptance { "shortest", { "table", "--status", "0", "--height", "-2", "--sort", "str" },
            "Status 0, height -2, cut low, build normal: 684 fighters" },
        acceptance { "last_of_a_repeated_option_counts",
            { "fighter", "--status", "-1", "--status", "3", "--height", "0", "--template",
                "sissy" },
            "sissy: Status 3, height 0, cut low, build normal, bias none, KP none, CHN average, "
            "CND average" }),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// One table has 684 fighters, and the counts follow from it. The whole space is 28 heights × 3
// cuts × 7 builds × 684 = 402,192. Three of the four biases and two of the three CHN levels leave
// 684 × 3/4 × 2/3 = 342. A bound turns the count into `237 of 684`; without a bound or `--top` it
// is a single number. A later `--min` on the same field replaces the earlier one, whatever the
// case of its name, so CND ≥ 16 is shown and 12 is gone.
INSTANTIATE_TEST_SUITE_P(Search, Acceptance,
    testing::Values(
        acceptance { "whole_space_under_a_weight",
            { "table", "--status", "15", "--height", "any", "--cut", "any", "--build", "any",
                "--max", "weight=150", "--sort", "scoring", "--top", "1" },
            "Status 15, heights -2..25, any cut, any build, weight ≤ 150: top 1 of 162,656 of "
            "402,192 fighters" },
        // 7 heights × 2 cuts × 5 builds × 72 dancers and sissies with KP lot.
        acceptance { "ranges_and_lists",
            { "table", "--status", "12", "--height", "0..3,7,9..10", "--cut", "normal,high",
                "--build", "light..heavy", "--template", "dancer,sissy", "--kp", "lot" },
            "Status 12, heights 0..3,7,9,10, cuts normal,high, builds light..heavy, templates "
            "dancer,sissy, KP lot: 5,040 fighters" },
        acceptance { "fields_in_any_case_last_bound_counts",
            { "table", "--status", "12", "--height=5..5", "--min=cnd=12", "--max=WEIGHT=150",
                "--min", "CND=16" },
            "Status 12, height 5, cut low, build normal, CND ≥ 16, weight ≤ 150: 237 of 684 "
            "fighters" },
        acceptance { "both_bounds_on_one_field",
            { "table", "--status", "12", "--height", "5", "--min", "scoring=655", "--max",
                "scoring=655" },
            "Status 12, height 5, cut low, build normal, 655 ≤ scoring ≤ 655: 12 of 684 "
            "fighters" },
        acceptance { "any_choice_is_every_choice",
            { "table", "--status", "3", "--height", "0", "--template", "any", "--bias", "str..agl",
                "--chn", "average..high" },
            "Status 3, height 0, cut low, build normal, biases str..agl, CHN average,high: 342 "
            "fighters" },
        acceptance { "nothing_matches",
            { "table", "--status", "15", "--height", "5", "--max", "weight=10" },
            "Status 15, height 5, cut low, build normal, weight ≤ 10: 0 of 684 fighters" }),
    [](const auto& param_info) { return std::string(param_info.param.name); });

} // namespace
