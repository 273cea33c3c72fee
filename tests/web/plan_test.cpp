// The plan view's answers: the rows, words and bytes of `varnholt-cli table` for the same query,
// and the plan's part of the share link.

#include "application.h"
#include "c_api.h"
#include "errors.h"
#include "plan_json.h"
#include "plan_query.h"
#include "run_cli.h"
#include "search_helpers.h"
#include "share_link.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

using namespace varnholt;
using namespace varnholt::web;

namespace {

// One for all tests, as the page has one: each answer must hold whatever was asked before.
plan_answers answers;

} // namespace

namespace {

// The same search written twice, as the page's query and as the command's arguments. A bound is
// cnd:12 in the first and cnd=12 in the second.
struct plan_case {
    std::string plan;
    // These are views, so the texts behind them must outlive the case; string literals do.
    std::vector<std::string_view> table_args; // after "table"
};

// The format goes last, so one case serves for both csv and text. The result holds views of the
// case's arguments and of format, and must not outlive them.
std::vector<std::string_view> table_command(const plan_case& c, std::string_view format)
{
    std::vector<std::string_view> args { "table" };
    args.insert(args.end(), c.table_args.begin(), c.table_args.end());
    args.insert(args.end(), { "--format", format });
    return args;
}

std::string first_line_of(const std::string& text)
{
    // Without a newline, find gives npos and substr returns the whole text.
    return text.substr(0, text.find('\n'));
}

// A JSON string literal as the answer writes it: these texts need no escapes but the quotes.
std::string as_json_text(std::string_view text)
{
    std::string literal = "\"";
    literal += text;
    literal += '"';
    return literal;
}

} // namespace

class SameAsTable : public testing::TestWithParam<plan_case> { };

TEST_P(SameAsTable, GivesTheCsvBytesAndTheFirstLine)
{
    const cli_result csv = run_cli(table_command(GetParam(), "csv"));
    // If the command failed, its output would be no measure for the page, so the test stops here.
    ASSERT_EQ(csv.code, 0) << csv.err;
    EXPECT_EQ(answers.plan_csv(GetParam().plan), csv.out);

    const cli_result text = run_cli(table_command(GetParam(), "text"));
    const std::string json = answers.answer(GetParam().plan, "weight", "scoring");
    // The closing quote is left off the text looked for, so the page's line may go on after the
    // table's first line.
    EXPECT_NE(json.find("\"line\":\"" + first_line_of(text.out)), std::string::npos)
        << json.substr(0, 300);
    EXPECT_NE(json.find("\"errors\":[],"), std::string::npos);
}

// The first case pairs top=all with no --top, as the command lists every match by default, while
// the page's own default needs --top 20 beside it. The encoded case reads as height=-2,25 and
// min=end_percent:50. The last case gives the keys in another order; it needs no --top because a
// scoring of 100000 leaves no rows to cut off.
INSTANTIATE_TEST_SUITE_P(Plans, SameAsTable,
    testing::Values(
        plan_case { "status=15&height=5&top=all", { "--status", "15", "--height", "5" } },
        plan_case { "status=15&height=any&cut=any&build=any&min=cnd:12&max=weight:150"
                    "&sort=scoring&top=20",
            { "--status", "15", "--height", "any", "--cut", "any", "--build", "any", "--min",
                "cnd=12", "--max", "weight=150", "--sort", "scoring", "--top", "20" } },
        plan_case { "status=12&height=3..6&cut=normal,high&build=light..normal,very-heavy"
                    "&template=slugger,flasher&bias=str&kp=none..little&chn=low,high"
                    "&cnd=average..high&sort=WEIGHT&top=7",
            { "--status", "12", "--height", "3..6", "--cut", "normal,high", "--build",
                "light..normal,very-heavy", "--template", "slugger,flasher", "--bias", "str",
                "--kp", "none..little", "--chn", "low,high", "--cnd", "average..high", "--sort",
                "WEIGHT", "--top", "7" } },
        // The page lists 20 by default; percent-encoding is read.
        plan_case { "status=007&height=-2%2C25&min=end%5Fpercent%3A50",
            { "--status", "007", "--height", "-2,25", "--min", "end_percent=50", "--top", "20" } },
        plan_case { "height=5&status=15&min=scoring:100000",
            { "--status", "15", "--height", "5", "--min", "scoring=100000" } }));

TEST(PlanJson, HoldsTheTextTablesColumnsAndCellsWithEachRowsFighter)
{
    // Bias is the one field given two choices, and it is the one choice that gets a column; fields
    // held to a single value get none. One row is enough to check the cells.
    const cli_result text = run_cli({ "table", "--status", "15", "--height", "5", "--template",
        "slugger", "--bias", "str,none", "--kp", "none", "--chn", "average", "--cnd", "average",
        "--sort", "scoring", "--top", "1" });
    // The text table has its summary on the first line, the headings on the second and the best
    // row on the third.
    std::istringstream lines(text.out);
    std::string line, heading_line, row_line;
    std::getline(lines, line);
    std::getline(lines, heading_line);
    std::getline(lines, row_line);
    const std::vector<std::string> headings = words_of(heading_line);
    const std::vector<std::string> cells = words_of(row_line);
    // The answer's keys in column order. Headings and cells are taken from the command's output
    // instead, so a change of wording there needs no change here.
    const std::vector<std::string> keys { "bias", "STR", "KP", "SPD", "AGL", "CHN", "CND", "end",
        "stun", "end_percent", "scoring", "weight" };
    // The loop below reads headings by the positions of keys, so the sizes must agree or it would
    // read past the end.
    ASSERT_EQ(headings.size(), keys.size()) << text.out;
    std::string expected = R"("line":)" + as_json_text(line) + R"(,"columns":[)";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        expected += i == 0 ? "{" : ",{";
        // Only the first column, bias, cannot be sorted by: it is a choice, while the other eleven
        // are figures.
        expected += R"("key":)" + as_json_text(keys[i]) + R"(,"heading":)"
            + as_json_text(headings[i]) + R"(,"sortable":)" + (i == 0 ? "false" : "true") + "}";
    }
    expected += R"(],"rows":[{"cells":[)";
    for (const std::string& cell : cells) {
        // Compares addresses to find the first cell, which needs the loop variable to be a
        // reference. Comparing the texts would also leave out the comma before a later cell equal
        // to the first.
        expected += &cell == &cells.front() ? "" : ",";
        expected += as_json_text(cell);
    }
    // The winning bias is read from the row's first cell, so the test does not fix which of the
    // two it is. The plan names no cut or build, and low and normal are what it then gets.
    expected += R"(],"fighter":"status=15&height=5&cut=low&build=normal&template=slugger&bias=)"
        + cells.front()
        + R"(&kp=none&chn=average&cnd=average"}],"sorted":{"key":"scoring","order":"descending"},)"
          R"("chart":{)";
    const std::string plan = "status=15&height=5&template=slugger&bias=str,none&kp=none"
                             "&chn=average&cnd=average&sort=scoring&top=1";
    const std::string json = answers.answer(plan, "weight", "scoring");
    // The answer opens with the query as it was asked, followed by an empty list of errors.
    EXPECT_TRUE(json.starts_with(R"({"query":)" + as_json_text(plan) + R"(,"errors":[],"link":)"))
        << json.substr(0, 300);
    // Line, columns, rows, order and chart are looked for as one unbroken text, so their sequence
    // is checked as well as their content.
    EXPECT_NE(json.find(expected), std::string::npos) << json.substr(0, 1000);
}

TEST(PlanJson, SaysWhenNothingMatches)
{
    // No fighter of this status and height reaches a scoring of 100000, so the answer must explain
    // the empty result.
    const std::string json
        = answers.answer("status=15&height=5&min=scoring:100000", "weight", "end");
    EXPECT_NE(
        json.find(
            R"( No fighter matches this search.","columns":[],"rows":[],"misses":{"lines":[)"),
        std::string::npos)
        << json;
    // The toll says how many fighters a bound ruled out. There is only this bound, so it also
    // carries the mark for the most.
    EXPECT_NE(
        json.find(R"("tolls":[{"bound":"scoring at least 100000","ruled_out":684,"most":true}])"),
        std::string::npos)
        << json;
    // Fighters that come nearest are still offered, each as a link of its own; they keep the
    // plan's status and height.
    EXPECT_NE(json.find(R"("nearest":[{"fighter":"status=15&height=5&cut=low&build=normal&)"),
        std::string::npos)
        << json;
    // The chart keeps all its fields when nothing matches, with no points and empty drawing texts,
    // so a reader need not ask whether they are there.
    EXPECT_NE(
        json.find(
            R"("chart":{"matched":0,"frame":"","markup":"","dots":"","points":0,"stride":5}})"),
        std::string::npos)
        << json;
}

// Misses need both a bound and an empty result. The first plan has no bound; the second has one,
// scoring of at least 100, that some fighters meet.
TEST(PlanJson, NamesNoNearestFightersWithoutBoundsOrWhenSomeMatch)
{
    EXPECT_EQ(answers.answer("status=15&height=5", "weight", "end").find("\"misses\""),
        std::string::npos);
    EXPECT_EQ(
        answers.answer("status=15&height=5&min=scoring:100", "weight", "end").find("\"misses\""),
        std::string::npos);
}

// Each case holds exactly one fault, because the test expects a single error.
struct refused_case {
    std::string plan;
    std::string key;
    std::vector<std::string_view> table_args; // what varnholt-cli refuses too
    std::string words; // the page's words
};

class RefusedPlan : public testing::TestWithParam<refused_case> { };

TEST_P(RefusedPlan, NamesTheFieldInAPlayersWordsAndSearchesNothing)
{
    const read_plan read = read_plan_query(GetParam().plan);
    // Stops the test when there is no error, since front() of an empty vector is undefined.
    ASSERT_EQ(read.errors.size(), 1U);
    EXPECT_EQ(read.errors.front().key, GetParam().key);
    EXPECT_EQ(read.errors.front().message, GetParam().words);
    // A plan with an error yields no search at all, so nothing can be run from the parts that were
    // read.
    EXPECT_FALSE(read.search);
    std::vector<std::string_view> args { "table" };
    args.insert(args.end(), GetParam().table_args.begin(), GetParam().table_args.end());
    const cli_result cli = run_cli(args);
    // Only the exit code is checked here; the expected words are those of the page.
    EXPECT_NE(cli.code, 0);

    const std::string json = answers.answer(GetParam().plan, "weight", "scoring");
    // These four characters close a list inside the error, the error, the list of errors and the
    // answer. Nothing follows the errors, neither rows nor a chart.
    EXPECT_TRUE(json.ends_with(R"(]}]})")) << json;
    EXPECT_EQ(json.find(R"("rows")"), std::string::npos) << json;
    EXPECT_EQ(answers.plan_csv(GetParam().plan), "");
}

// The eleven figures in the order of the table's columns. Bounds and sorting take the same names,
// so their refusals share this list.
const std::string figure_list
    = "STR, KP, SPD, AGL, CHN, CND, end, stun, end_percent, scoring, weight";

INSTANTIATE_TEST_SUITE_P(Values, RefusedPlan,
    testing::Values(refused_case { "status=15&height=5&cut=bogus", "cut",
                        { "--status", "15", "--height", "5", "--cut", "bogus" },
                        "Cut: there is no 'bogus'; the names are low, normal, high." },
        refused_case { "status=15&height=6..3", "height", { "--status", "15", "--height", "6..3" },
            "Height: the range '6..3' runs backwards; write it '3..6'." },
        refused_case { "status=15&height=2..", "height", { "--status", "15", "--height", "2.." },
            "Height: the range '2..' has no last end." },
        refused_case { "status=15&height=5&cut=..high", "cut",
            { "--status", "15", "--height", "5", "--cut", "..high" },
            "Cut: the range '..high' has no first end." },
        refused_case { "status=15&height=2..x", "height", { "--status", "15", "--height", "2..x" },
            "Height: 'x' is not a whole number." },
        refused_case { "status=15&height=5&kp=,lot", "kp",
            { "--status", "15", "--height", "5", "--kp", ",lot" },
            "KP: the list ',lot' has an empty item." },
        refused_case { "status=15&height=5&min=cnd:x", "min",
            { "--status", "15", "--height", "5", "--min", "cnd=x" },
            "Bounds, CND at least: 'x' is not a whole number." },
        refused_case { "status=15&height=5&max=weight:", "max",
            { "--status", "15", "--height", "5", "--max", "weight=" },
            "Bounds, weight at most: '' is not a whole number." },
        refused_case { "status=15&height=5&min=cnd", "min",
            { "--status", "15", "--height", "5", "--min", "cnd" },
            "Bounds take a figure and a number, as cnd:12, not 'cnd'." },
        refused_case { "status=15&height=5&max=reach:3", "max",
            { "--status", "15", "--height", "5", "--max", "reach=3" },
            "Bounds: there is no 'reach'; the names are " + figure_list + "." },
        refused_case { "status=15&height=5&min=cnd:20&max=cnd:12", "max",
            { "--status", "15", "--height", "5", "--min", "cnd=20", "--max", "cnd=12" },
            "Bounds, CND: at least 20 is above at most 12, so no fighter can meet both." },
        refused_case { "status=15&height=5&sort=speed", "sort",
            { "--status", "15", "--height", "5", "--sort", "speed" },
            "Sort by: there is no 'speed'; the names are " + figure_list + "." },
        refused_case { "status=15&height=5&top=0", "top",
            { "--status", "15", "--height", "5", "--top", "0" },
            "Rows takes a whole number of 1 or more, or all, not '0'." },
        refused_case { "height=5", "status", { "--height", "5" }, "Status needs a value." },
        refused_case { "status=15", "height", { "--status", "15" }, "Height needs a value." },
        // The window's own words for its entries.
        refused_case { "status=-1&height=5", "status", { "--status", "-1", "--height", "5" },
            "Not enough APs" },
        refused_case { "status=1x&height=5", "status", { "--status", "1x", "--height", "5" },
            "'1x' is not a valid integer value" },
        refused_case { "status=15&height=0..40", "height",
            { "--status", "15", "--height", "0..40" }, "Too Tall" },
        refused_case { "status=15&height=5x", "height", { "--status", "15", "--height", "5x" },
            "'5x' is not a valid integer value" }));

TEST(RefusedPlan, GivesEachKeysFirstFaultAndNamesUnknownKeys)
{
    // Five entries are faulty but four errors come back: cut is given twice and only its first
    // value, x, is reported. The errors follow the order of the query, and the unknown key takes
    // its place among them.
    const read_plan read = read_plan_query("status=15&height=5&cut=x&cut=y&top=-3&reach=2&sort=");
    ASSERT_EQ(read.errors.size(), 4U);
    EXPECT_EQ(read.errors[0].key, "cut");
    EXPECT_NE(read.errors[0].message.find("'x'"), std::string::npos);
    EXPECT_EQ(read.errors[1].key, "top");
    EXPECT_EQ(read.errors[2].key, "reach");
    EXPECT_EQ(read.errors[2].message, "The plan has no field 'reach'.");
    EXPECT_EQ(read.errors[3].key, "sort");
}

TEST(PlanChart, CountsEveryMatchAndNamesAPointsFighterWhenAsked)
{
    // An object of its own, because the points belong to the last answer given and the shared one
    // serves other tests.
    plan_answers charts;
    const std::string plan = "status=12&height=5&min=cnd:8&top=3";
    const std::string json = charts.answer(plan, "WEIGHT", "scoring");
    const std::size_t matched_at = json.find(R"("chart":{"matched":)");
    ASSERT_NE(matched_at, std::string::npos) << json.substr(0, 200);
    // The text searched for is 19 characters long, so the number starts right after it; stoul
    // stops at the first character that is no digit.
    const std::size_t matched = std::stoul(json.substr(matched_at + 19));
    // The command gets no --top and lists every match, while the plan asks for three rows. The
    // chart must count them all, whatever the rows show.
    const cli_result csv = run_cli(
        { "table", "--status", "12", "--height", "5", "--min", "cnd=8", "--format", "csv" });
    // The csv has a heading line before the matches, so 40 matches would make 41 newlines.
    EXPECT_EQ(
        matched + 1, static_cast<std::size_t>(std::count(csv.out.begin(), csv.out.end(), '\n')));

    // Each point's count is its third number: they add up to the matches.
    const std::span<const double> points = charts.chart_points();
    // The points lie one after another in a flat run of numbers, so the size must divide evenly
    // before it can be read in steps.
    ASSERT_EQ(points.size() % chart_point_values, 0U);
    const std::size_t point_count = points.size() / chart_point_values;
    EXPECT_NE(json.find(R"("points":)" + std::to_string(point_count) + ","), std::string::npos);
    double counted = 0;
    for (std::size_t i = 0; i < point_count; ++i) {
        counted += points[i * chart_point_values + 2];
    }
    // The counts are whole numbers held as doubles, which add up exactly at this size, so a plain
    // comparison is enough.
    EXPECT_EQ(counted, static_cast<double>(matched));
    EXPECT_TRUE(charts.fighter_at(plan, "WEIGHT", "scoring", 0)
                    .starts_with("status=12&height=5&cut=low&build=normal&"));
    // Points are numbered from 0, so point_count is one past the last and names no fighter.
    EXPECT_EQ(charts.fighter_at(plan, "WEIGHT", "scoring", point_count), "");
    // The drawing is a string inside the JSON, so its quotes appear with a backslash before them.
    EXPECT_NE(json.find(R"(<circle class=\"on-front\")"), std::string::npos);
    // Asked of another chart than the last, the point is of the chart it names.
    charts.answer("status=3&height=5", "weight", "scoring");
    EXPECT_TRUE(charts.fighter_at(plan, "WEIGHT", "scoring", 0).starts_with("status=12&"));
}

TEST(PlanChart, RefusesAnAxisNamingItsCaption)
{
    plan_answers charts;
    // A good answer comes first, so that there are points to lose. After the refusal the list must
    // be empty and not still show the earlier chart.
    charts.answer("status=12&height=5", "weight", "scoring");
    const std::string json = charts.answer("status=12&height=5", "reach", "scoring");
    // The plan itself has no fault, yet a wrong axis refuses the whole answer. The error is filed
    // under the key x, while its words use the caption, Across.
    EXPECT_TRUE(json.starts_with(R"({"query":"status=12&height=5","errors":[{"key":"x",)"
                                 R"("message":"Across: there is no 'reach'; the names are )"))
        << json;
    EXPECT_EQ(json.find(R"("chart")"), std::string::npos) << json;
    EXPECT_TRUE(charts.chart_points().empty());
}

TEST(PlanFailure, ASearchThatThrowsAnswersWithItsWords)
{
    std::string failure;
    // The return type is written out because a body that only throws would otherwise give a lambda
    // returning void.
    const std::string answer
        = caught([]() -> std::string { throw invalid_float_operation(); }, failure);
    EXPECT_EQ(answer, "");
    EXPECT_EQ(failure, with_full_stop(invalid_float_operation().what()));
    // The query is not at fault, so errors stays empty and the words go under failed. They are put
    // into the expected text as they are, which holds while they need no JSON escapes.
    EXPECT_EQ(failed_answer("status=1", failure),
        R"({"query":"status=1","errors":[],"failed":")" + failure + R"("})");
    std::string none;
    // On success the function's text is passed through and the failure stays empty, which is how a
    // caller tells the two apart.
    EXPECT_EQ(caught([] { return std::string("rows"); }, none), "rows");
    EXPECT_EQ(none, "");
}
