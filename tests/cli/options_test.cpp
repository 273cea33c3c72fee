// The command line: what each command accepts, and what it says and returns when it refuses. In
// process, so that every build runs them, the Windows and WebAssembly ones included; the golden
// files (tests/cli/golden) hold the same refusals whole, through the program itself.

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
                        "varnholt-cli: no command given; commands: fighter, table, all, what-if, "
                        "standing, statuses" },
        refusal { "unknown_command", { "fighters" }, 2,
            "varnholt-cli: unknown command 'fighters'; commands: fighter, table, all, what-if, "
            "standing, statuses" },
        refusal { "unknown_option", { "fighter", "--status", "5", "--hieght", "0" }, 2,
            "varnholt-cli fighter: unknown option '--hieght'; allowed: --status, --height, "
            "--template, --cut, --build, --bias, --kp, --chn, --cnd, --format, --explain, --help" },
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

// A search's heights are refused in the window's order and words, tallest first; a malformed
// range, list or bound is a usage error, found before any entry is checked.
INSTANTIATE_TEST_SUITE_P(Search, Refusal,
    testing::Values(refusal { "range_too_tall", { "table", "--status", "3", "--height", "20..26" },
                        1, "Too Tall" },
        refusal {
            "range_too_short", { "table", "--status", "3", "--height", "-3..5" }, 1, "Too Short" },
        refusal { "list_too_tall_before_too_short",
            { "table", "--status", "3", "--height", "-3,26" }, 1, "Too Tall" },
        refusal { "status_before_range", { "table", "--status", "-1", "--height", "-3..26" }, 1,
            "Not enough APs" },
        refusal { "status_before_any_height", { "table", "--status", "-1", "--height", "any" }, 1,
            "Not enough APs" },
        refusal { "range_without_last", { "table", "--status", "3", "--height", "5.." }, 2,
            "varnholt-cli table: the range '5..' for --height has no last value" },
        refusal { "range_without_first", { "table", "--status", "3", "--height", "..5" }, 2,
            "varnholt-cli table: the range '..5' for --height has no first value" },
        refusal { "range_backwards", { "table", "--status", "-1", "--height", "9..3" }, 2,
            "varnholt-cli table: the range '9..3' for --height runs backwards; write it '3..9'" },
        refusal { "range_of_letters", { "table", "--status", "3", "--height", "a..b" }, 2,
            "varnholt-cli table: 'a' in 'a..b' for --height is not an integer" },
        refusal { "list_of_a_decimal", { "table", "--status", "3", "--height", "1.,3" }, 2,
            "varnholt-cli table: '1.' in '1.,3' for --height is not an integer" },
        refusal { "list_with_an_empty_item", { "table", "--status", "3", "--height", "1,,3" }, 2,
            "varnholt-cli table: the list '1,,3' for --height has an empty item" },
        refusal { "any_in_a_list", { "table", "--status", "3", "--height", "0,any" }, 2,
            "varnholt-cli table: 'any' in '0,any' for --height is not an integer" },
        refusal { "builds_backwards",
            { "table", "--status", "3", "--height", "0", "--build", "heavy..light" }, 2,
            "varnholt-cli table: the range 'heavy..light' for --build runs backwards; write it "
            "'light..heavy'" },
        refusal { "unknown_cut_in_a_list",
            { "table", "--status", "3", "--height", "0", "--cut", "normal,hihg" }, 2,
            "varnholt-cli table: unknown value 'hihg' for --cut; allowed: low, normal, high" },
        refusal { "unknown_template_in_a_range",
            { "table", "--status", "3", "--height", "0", "--template", "slugger..dancers" }, 2,
            "varnholt-cli table: unknown value 'dancers' for --template; allowed: slugger, "
            "clincher, ropist, dancer, sissy, flasher, balanced" },
        refusal { "unknown_field",
            { "table", "--status", "3", "--height", "0", "--min", "wieght=3" }, 2,
            "varnholt-cli table: unknown field 'wieght' for --min; allowed: STR, KP, SPD, AGL, "
            "CHN, CND, end, stun, end_percent, scoring, weight" },
        refusal { "bound_without_value",
            { "table", "--status", "3", "--height", "0", "--max", "weight" }, 2,
            "varnholt-cli table: --max takes FIELD=VALUE, not 'weight'" },
        refusal { "bound_of_nothing",
            { "table", "--status", "3", "--height", "0", "--max", "weight=" }, 2,
            "varnholt-cli table: '' in 'weight=' for --max is not an integer" },
        refusal { "bound_not_integer",
            { "table", "--status", "3", "--height", "0", "--max", "weight=15x" }, 2,
            "varnholt-cli table: '15x' in 'weight=15x' for --max is not an integer" },
        refusal { "bound_with_plus", { "table", "--status", "3", "--height", "0", "--min=CND=+12" },
            2, "varnholt-cli table: '+12' in 'CND=+12' for --min is not an integer" },
        refusal { "min_above_max",
            { "table", "--status", "-1", "--height", "any", "--min", "scoring=900", "--max",
                "Scoring=800" },
            2,
            "varnholt-cli table: --min scoring=900 is above --max scoring=800; no fighter can "
            "meet both" }),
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
