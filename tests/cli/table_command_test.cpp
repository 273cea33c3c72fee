// `table`: every fighter of one set of entries, its order, sorting and layouts.

#include "run_cli.h"
#include "sort_rows.h"
#include "table_command.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

using namespace varnholt;
using namespace varnholt::cli;
using namespace varnholt::planner;

namespace {

// getline drops the line breaks, and a break at the very end of the text adds no empty last line.
std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(TableRows, ListEveryChoiceOnceWithOneFlasherPerBiasChnAndCnd)
{
    const std::vector<fighter_row> rows = table_rows(15, 5, cut_level::normal, body_build::normal);
    // Six templates have 4 biases × 3 KP × 3 CHN × 3 CND = 108 rows each. The flasher is listed
    // with one KP level alone, which makes 4 × 3 × 3 = 36, and 6 × 108 + 36 = 684. ASSERT, since
    // the fixed indexes below need these rows.
    ASSERT_EQ(rows.size(), 684u);
    const auto flashers = std::count_if(rows.begin(), rows.end(),
        [](const fighter_row& r) { return r.choice.which == fighter_template::flasher; });
    EXPECT_EQ(flashers, 36);
    EXPECT_TRUE(std::all_of(rows.begin(), rows.end(), [](const fighter_row& r) {
        return r.choice.which != fighter_template::flasher || r.choice.kp == kp_level::a_lot;
    }));
    // The window's button order: CND innermost, template outermost.
    EXPECT_EQ(rows.front().choice,
        (fighter_choice {
            fighter_template::slugger, stat_bias::str, kp_level::none, level::low, level::low }));
    // Each index is the first row at which the next choice outwards moves on: CND after 1 row, CHN
    // after 3, KP after 9, bias after 3 × 9 = 27 and the template after 4 × 27 = 108.
    EXPECT_EQ(rows[1].choice.cnd, level::average);
    EXPECT_EQ(rows[3].choice.chn, level::average);
    EXPECT_EQ(rows[9].choice.kp, kp_level::a_little);
    EXPECT_EQ(rows[27].choice.bias, stat_bias::spd);
    EXPECT_EQ(rows[108].choice.which, fighter_template::clincher);
    EXPECT_EQ(rows.back().choice,
        (fighter_choice { fighter_template::balanced, stat_bias::none, kp_level::a_lot, level::high,
            level::high }));
}

TEST(TableRows, PlainSluggerHasTheWindowsFigures)
{
    const std::vector<fighter_row> rows = table_rows(15, 5, cut_level::normal, body_build::normal);
    // Bias and KP none with CHN and CND average is also what the command line takes when these
    // options are left out. The search relies on the choice and not on an index, so a change of
    // order does not disturb it.
    const auto plain = std::find_if(rows.begin(), rows.end(), [](const fighter_row& r) {
        return r.choice.which == fighter_template::slugger && r.choice.bias == stat_bias::none
            && r.choice.kp == kp_level::none && r.choice.chn == level::average
            && r.choice.cnd == level::average;
    });
    // Stops before plain is dereferenced if no row has this choice.
    ASSERT_NE(plain, rows.end());
    EXPECT_EQ(plain->sheet.stats, (fighter_stats { 25, 0, 15, 17, 10, 16 }));
    EXPECT_EQ(plain->sheet.scoring, 928);
    EXPECT_EQ(plain->sheet.weight, 142);
}

TEST(TableSort, RatingsGoHighestFirstAndTiesKeepTheListOrder)
{
    // The untouched copy keeps the listing order, against which ties are judged after sort_rows
    // has reordered the other one in place.
    const std::vector<fighter_row> listed = table_rows(20, 8, cut_level::low, body_build::normal);
    std::vector<fighter_row> rows = listed;
    sort_rows(rows, sort_field::stun);
    // Gives the index of a row in the listing. The five choices are enough to identify it, as
    // status, height, cut and build are the same for the whole table.
    auto position = [&](const fighter_row& r) {
        return std::find_if(listed.begin(), listed.end(), [&](const fighter_row& l) {
            return l.choice.which == r.choice.which && l.choice.bias == r.choice.bias
                && l.choice.kp == r.choice.kp && l.choice.chn == r.choice.chn
                && l.choice.cnd == r.choice.cnd;
        }) - listed.begin();
    };
    for (std::size_t i = 1; i < rows.size(); ++i) {
        ASSERT_GE(rows[i - 1].sheet.stun, rows[i].sheet.stun) << i;
        if (rows[i - 1].sheet.stun == rows[i].sheet.stun) {
            // Strictly less, so a row that sorting had duplicated over another would fail here as
            // well as two tied rows that changed places.
            ASSERT_LT(position(rows[i - 1]), position(rows[i])) << i;
        }
    }
}

TEST(TableSort, StatsAndWeightGoLowestFirst)
{
    std::vector<fighter_row> rows = table_rows(20, 8, cut_level::low, body_build::very_heavy);
    sort_rows(rows, sort_field::weight);
    // is_sorted with `<` accepts equal neighbours, so this checks the direction and leaves ties
    // open. The second sort starts from the rows in weight order, not from the listing.
    EXPECT_TRUE(
        std::is_sorted(rows.begin(), rows.end(), [](const fighter_row& a, const fighter_row& b) {
            return a.sheet.weight < b.sheet.weight;
        }));
    sort_rows(rows, sort_field::agl);
    EXPECT_TRUE(
        std::is_sorted(rows.begin(), rows.end(), [](const fighter_row& a, const fighter_row& b) {
            return a.sheet.stats.agl < b.sheet.stats.agl;
        }));
}

TEST(TableOutput, JsonHoldsOneObjectPerFighter)
{
    const cli_result result
        = run_cli({ "table", "--status", "3", "--height", "-1", "--format", "json" });
    const std::vector<std::string> lines = lines_of(result.out);
    ASSERT_EQ(lines.size(), 686u);
    EXPECT_EQ(lines.front(), "[");
    EXPECT_EQ(lines.back(), "]");
    EXPECT_TRUE(lines[1].starts_with("  {\"status\":3,\"height\":-1,\"cut\":\"low\","));
    EXPECT_TRUE(lines[1].ends_with("},"));
    // The last object closes the array's list: no comma after it.
    std::string last = "  {";
    // The expected text is built from the last row of the same table. append_json_members adds the
    // members only; the indent and both braces come from this test.
    append_json_members(last, table_rows(3, -1, cut_level::low, body_build::normal).back());
    EXPECT_EQ(lines[684], last + "}");
}

// The widest figures come with the most APs and the extreme heights.
struct table_entries {
    const char* name;
    std::vector<std::string_view> args;
};

void PrintTo(const table_entries& e, std::ostream* os)
{
    *os << e.name;
}

class TableText : public testing::TestWithParam<table_entries> { };

TEST_P(TableText, FitsEightyColumnsWithAlignedColumns)
{
    const cli_result result = run_cli(GetParam().args);
    const std::vector<std::string> lines = lines_of(result.out);
    // A summary line, the header and 684 rows, so the header is lines[1] and the rows start at
    // lines[2].
    ASSERT_EQ(lines.size(), 686u);
    const std::size_t header_width = lines[1].size();
    for (const std::string& line : lines) {
        // size() counts bytes, which equal columns while the text is ASCII. None of the cases sets
        // a bound, whose `≤` in the summary would take several bytes.
        EXPECT_LE(line.size(), 80u) << line;
    }
    // Numbers are right-aligned, so every row ends where the header does.
    for (std::size_t i = 2; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].size(), header_width) << lines[i];
    }
}

// A case may vary the entries but not narrow or cut the table, because the test counts on all 684
// rows.
INSTANTIATE_TEST_SUITE_P(Entries, TableText,
    testing::Values(
        table_entries { "most_aps_shortest", { "table", "--status", "28", "--height", "-2" } },
        table_entries { "most_aps_tallest_heaviest",
            { "table", "--status", "28", "--height", "25", "--cut", "high", "--build",
                "very-heavy" } },
        table_entries { "negative_stun_lightest",
            { "table", "--status", "0", "--height", "21", "--build", "very-light" } }),
    [](const auto& param_info) { return std::string(param_info.param.name); });

} // namespace
