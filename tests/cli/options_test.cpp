// The command line: what each command accepts, and what it says and returns when it refuses.

#include "run_cli.h"

#include <gtest/gtest.h>

namespace {

struct refusal {
    const char* name;
    std::vector<std::string_view> args;
    int code;
    std::string err; // the whole of standard error, or its first line for usage errors
};

void PrintTo(const refusal& r, std::ostream* os)
{
    *os << r.name;
}

std::string first_line(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

class Refusal : public testing::TestWithParam<refusal> { };

TEST_P(Refusal, SaysWhyOnStandardErrorAndWritesNothingElse)
{
    const refusal& r = GetParam();
    const cli_result result = run_cli(r.args);
    EXPECT_EQ(result.code, r.code);
    EXPECT_EQ(result.out, "");
    if (r.code == 1) {
        EXPECT_EQ(result.err, r.err + "\n");
    } else {
        EXPECT_EQ(first_line(result.err), r.err);
    }
}

// The window's checks, in its order and with its words.
INSTANTIATE_TEST_SUITE_P(Entries, Refusal,
    testing::Values(refusal { "negative_status",
                        { "fighter", "--status", "-1", "--height", "0", "--template", "slugger" },
                        1, "Not enough APs" },
        refusal { "negative_status_before_too_tall",
            { "fighter", "--status", "-1", "--height", "30", "--template", "slugger" }, 1,
            "Not enough APs" },
        refusal { "negative_status_before_bad_height",
            { "table", "--status", "-1", "--height", "1." }, 1, "Not enough APs" },
        refusal { "height_26",
            { "fighter", "--status", "5", "--height", "26", "--template", "dancer" }, 1,
            "Too Tall" },
        refusal {
            "height_minus_3", { "table", "--status", "5", "--height", "-3" }, 1, "Too Short" },
        refusal { "status_not_integer",
            { "fighter", "--status", "5.", "--height", "1.", "--template", "sissy" }, 1,
            "'5.' is not a valid integer value" },
        refusal { "height_not_integer",
            { "fighter", "--status", "5", "--height", "1.", "--template", "sissy" }, 1,
            "'1.' is not a valid integer value" },
        refusal { "status_with_plus", { "table", "--status", "+5", "--height", "0" }, 1,
            "'+5' is not a valid integer value" },
        refusal { "status_empty", { "table", "--status", "", "--height", "0" }, 1,
            "'' is not a valid integer value" },
        refusal { "status_beyond_32_bits", { "table", "--status", "2147483648", "--height", "0" },
            1, "'2147483648' is not a valid integer value" }),
    [](const auto& param_info) { return std::string(param_info.param.name); });

INSTANTIATE_TEST_SUITE_P(Usage, Refusal,
    testing::Values(refusal { "no_command", {}, 2,
                        "varnholt-cli: no command given; commands: fighter, table, all" },
        refusal { "unknown_command", { "fighters" }, 2,
            "varnholt-cli: unknown command 'fighters'; commands: fighter, table, all" },
        refusal { "unknown_option", { "fighter", "--status", "5", "--hieght", "0" }, 2,
            "varnholt-cli fighter: unknown option '--hieght'; allowed: --status, --height, "
            "--template, --cut, --build, --bias, --kp, --chn, --cnd, --format, --help" },
        refusal { "unknown_build",
            { "table", "--status", "5", "--height", "0", "--build", "very heavy" }, 2,
            "varnholt-cli table: unknown value 'very heavy' for --build; allowed: very-light, "
            "light, little-light, normal, little-heavy, heavy, very-heavy" },
        refusal { "unknown_template",
            { "fighter", "--status", "5", "--height", "0", "--template", "Slugger" }, 2,
            "varnholt-cli fighter: unknown value 'Slugger' for --template; allowed: slugger, "
            "clincher, ropist, dancer, sissy, flasher, balanced" },
        refusal { "unknown_kp",
            { "fighter", "--status", "5", "--height", "0", "--template", "ropist", "--kp",
                "a-lot" },
            2, "varnholt-cli fighter: unknown value 'a-lot' for --kp; allowed: none, little, lot" },
        refusal { "csv_sheet",
            { "fighter", "--status", "5", "--height", "0", "--template", "ropist", "--format",
                "csv" },
            2, "varnholt-cli fighter: unknown value 'csv' for --format; allowed: text, json" },
        refusal { "sort_by_level",
            { "table", "--status", "5", "--height", "0", "--sort", "chn_level" }, 2,
            "varnholt-cli table: unknown value 'chn_level' for --sort; allowed: STR, KP, SPD, AGL, "
            "CHN, CND, end, stun, end_percent, scoring, weight" },
        refusal { "top_zero", { "table", "--status", "5", "--height", "0", "--top", "0" }, 2,
            "varnholt-cli table: --top takes a whole number of 1 or more, not '0'" },
        refusal { "top_not_number", { "table", "--status", "5", "--height", "0", "--top", "5x" }, 2,
            "varnholt-cli table: --top takes a whole number of 1 or more, not '5x'" },
        refusal { "value_missing", { "table", "--height", "0", "--status" }, 2,
            "varnholt-cli table: --status needs a value" },
        refusal { "status_missing", { "table", "--height", "0" }, 2,
            "varnholt-cli table: --status is required" },
        refusal { "template_missing", { "fighter", "--status", "5", "--height", "0" }, 2,
            "varnholt-cli fighter: --template is required" },
        refusal { "all_takes_no_options", { "all", "--status", "5" }, 2,
            "varnholt-cli all: unknown option '--status'; allowed: --help" },
        // The command line is read whole before any entry is checked.
        refusal { "usage_before_entries",
            { "fighter", "--status", "-1", "--height", "0", "--template", "brawler" }, 2,
            "varnholt-cli fighter: unknown value 'brawler' for --template; allowed: slugger, "
            "clincher, ropist, dancer, sissy, flasher, balanced" }),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(Usage, PointsToTheCommandsHelp)
{
    const cli_result result = run_cli({ "table", "--status", "5", "--height", "0", "--top", "0" });
    EXPECT_NE(result.err.find("\nTry 'varnholt-cli table --help'.\n"), std::string::npos);
}

struct acceptance {
    const char* name;
    std::vector<std::string_view> args;
    std::string first_line;
};

void PrintTo(const acceptance& a, std::ostream* os)
{
    *os << a.name;
}

class Acceptance : public testing::TestWithParam<acceptance> { };

TEST_P(Acceptance, ExitsWithZeroAndSaysNothingOnStandardError)
{
    const acceptance& a = GetParam();
    const cli_result result = run_cli(a.args);
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(first_line(result.out), a.first_line);
}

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

INSTANTIATE_TEST_SUITE_P(Help, Acceptance,
    testing::Values(acceptance { "general", { "--help" }, "Usage: varnholt-cli COMMAND [OPTIONS]" },
        acceptance { "fighter", { "fighter", "--help" },
            "Usage: varnholt-cli fighter --status N --height H --template NAME [OPTIONS]" },
        acceptance { "fighter_among_other_options", { "fighter", "--status", "-1", "-h" },
            "Usage: varnholt-cli fighter --status N --height H --template NAME [OPTIONS]" },
        acceptance { "table", { "table", "--help" },
            "Usage: varnholt-cli table --status N --height H [OPTIONS]" },
        acceptance { "all", { "all", "--help" }, "Usage: varnholt-cli all" }),
    [](const auto& param_info) { return std::string(param_info.param.name); });

} // namespace
