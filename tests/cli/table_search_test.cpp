// `table` over ranges and lists: the same fighters as the single tables it covers, in their
// order, narrowed by bounds that include both ends, sorted and cut as one table is.

#include "choices.h"
#include "fighter_row.h"
#include "figures.h"
#include "run_cli.h"
#include "vocabulary.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

using namespace varnholt;
using namespace varnholt::cli;
using namespace varnholt::planner;

namespace {

// What the searches below cover: heights 3..6, cuts normal and high, four builds.
const std::vector<std::string_view> search { "table", "--status", "12", "--height", "3..6", "--cut",
    "normal,high", "--build", "light..normal,very-heavy", "--format", "csv" };

// The single tables the search covers, one after another, each fighter computed on its own.
const std::vector<fighter_row>& single_tables()
{
    // Built once, on the first call, and shared by the tests. Callers take begin() and end() from
    // separate calls, which works because both refer to this same vector.
    static const std::vector<fighter_row> rows = [] {
        std::vector<fighter_row> all;
        // The nesting is the listing order the tool is held to: height outermost, then cut, build
        // and choice. The values must match `search` above, where `light..normal` covers light,
        // little_light and normal. That makes 4 × 2 × 4 = 32 tables.
        for (const std::int32_t height : { 3, 4, 5, 6 }) {
            for (const cut_level cut : { cut_level::normal, cut_level::high }) {
                for (const body_build build : { body_build::light, body_build::little_light,
                         body_build::normal, body_build::very_heavy }) {
                    for (const fighter_choice& choice : all_choices()) {
                        // What passes this filter must come to 684 choices per table, since the
                        // offsets in the tests below are multiples of that.
                        if (is_shown_as_chosen(choice)) {
                            all.push_back(make_row(12, height, cut, build, choice));
                        }
                    }
                }
            }
        }
        return all;
    }();
    return rows;
}

std::string csv_of(const std::vector<fighter_row>& rows)
{
    // Nothing is put between the parts: the header and the rows bring their own line breaks.
    std::string out(csv_header);
    for (const fighter_row& row : rows) {
        append_csv_row(out, row);
    }
    return out;
}

// Runs the shared search with further options added at its end and returns the CSV. The views in
// extra must stay valid during the call, so callers keep strings they build, such as a bound, in a
// variable of their own.
std::string searched(std::vector<std::string_view> extra)
{
    std::vector<std::string_view> args = search;
    args.insert(args.end(), extra.begin(), extra.end());
    const cli_result result = run_cli(args);
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.err, "");
    return result.out;
}

std::vector<fighter_row> matching(const std::function<bool(const fighter_sheet&)>& keep)
{
    std::vector<fighter_row> rows;
    // copy_if keeps the order of its input, so the result is in listing order and can be compared
    // with the tool's output directly.
    std::copy_if(single_tables().begin(), single_tables().end(), std::back_inserter(rows),
        [&keep](const fighter_row& r) { return keep(r.sheet); });
    return rows;
}

// Counts line breaks, so CSV gives one for the header plus one per row.
std::size_t lines_of(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(TableSearch, ListsTheSingleTablesItCoversOneAfterAnother)
{
    // The single tables as the window's fighters, held against `table` for one of them.
    const cli_result one = run_cli({ "table", "--status", "12", "--height", "4", "--cut", "high",
        "--build", "normal", "--format", "csv" });
    // The index of the table among the 32: height 4 is the second height, high the second cut and
    // normal the third build, so (1 × 2 + 1) × 4 + 2 = 14. Its rows start at 14 × 684 = 9,576.
    const std::size_t height_4_high_normal = ((4 - 3) * 2 + 1) * 4 + 2;
    const auto first = single_tables().begin() + height_4_high_normal * 684;
    EXPECT_EQ(one.out, csv_of({ first, first + 684 }));

    const std::string out = searched({});
    // The header and 32 × 684 = 21,888 rows. Checked apart from the text, it gives a readable
    // number when rows are lost or added.
    EXPECT_EQ(lines_of(out), 1 + 4 * 2 * 4 * 684u);
    EXPECT_TRUE(out == csv_of(single_tables())); // EXPECT_EQ would print 2 MB on failure
}

TEST(TableSearch, TopWithoutSortKeepsTheFirstRowsAcrossTables)
{
    // 700 is 684 + 16, so the cut falls 16 rows into the second table and a limit applied per
    // table would show.
    const std::vector<fighter_row> first(single_tables().begin(), single_tables().begin() + 700);
    EXPECT_EQ(searched({ "--top", "700" }), csv_of(first));
}

TEST(TableSearch, BoundsKeepTheRowsWithinThemInListingOrder)
{
    const std::vector<fighter_row> expected = matching([](const fighter_sheet& s) {
        return s.stats.cnd >= 17 && s.weight <= 135 && s.scoring >= 800;
    });
    // These two limits keep the comparison meaningful: bounds that matched next to nothing, or
    // nearly all 21,888 rows, would say little about the filter.
    ASSERT_GT(expected.size(), 100u);
    ASSERT_LT(expected.size(), single_tables().size() / 2);
    // Bounds on different fields add up, so the two `--min` options both hold; a row must meet all
    // three.
    EXPECT_EQ(searched({ "--min", "CND=17", "--max", "weight=135", "--min", "scoring=800" }),
        csv_of(expected));
}

// Both ends of a bound belong to it: the weight, bounded per build, and figures bounded once
// for all builds.
TEST(TableSearch, BoundsIncludeBothEnds)
{
    for (const sort_field field : { sort_field::weight, sort_field::cnd, sort_field::scoring }) {
        const std::string name(figure_name(field));
        // The bound is the figure of a real row, so at least that row lies exactly on it and would
        // be lost if an end were left out. Row 3000 is in the fifth table (3000 / 684 = 4,
        // remainder 264): height 3, cut high, build light.
        const std::int64_t v = figure(single_tables()[3000].sheet, field);
        const std::string at = name + "=" + std::to_string(v);
        // The 1 is the CSV header, which lines_of counts along with the rows.
        auto count = [&](const std::function<bool(std::int64_t)>& keep) {
            return 1
                + matching([&](const fighter_sheet& s) { return keep(figure(s, field)); }).size();
        };
        // With both bounds at v, only rows equal to v remain. The two checks after it open one
        // side each, so a wrong end shows which option it belongs to.
        EXPECT_EQ(lines_of(searched({ "--min", at, "--max", at })), count([v](std::int64_t x) {
            return x == v;
        })) << name;
        EXPECT_EQ(lines_of(searched({ "--min", at })), count([v](std::int64_t x) {
            return x >= v;
        })) << name;
        EXPECT_EQ(lines_of(searched({ "--max", at })), count([v](std::int64_t x) {
            return x <= v;
        })) << name;
    }
}

// The best few are picked without sorting the rest; they must be the head of the full stable
// sort, ties in listing order, whichever way the field sorts.
TEST(TableSearch, SortedTopIsTheHeadOfTheStablySortedMatches)
{
    // Both directions are covered: stun goes highest first, weight lowest first.
    for (const sort_field field :
        { sort_field::scoring, sort_field::stun, sort_field::kp, sort_field::weight }) {
        std::vector<fighter_row> expected
            = matching([](const fighter_sheet& s) { return s.stats.cnd >= 12; });
        // The matches come in listing order and a stable sort leaves ties that way; std::sort
        // could reorder them and make the expected text arbitrary.
        std::stable_sort(
            expected.begin(), expected.end(), [field](const fighter_row& a, const fighter_row& b) {
                const std::int64_t x = figure(a.sheet, field);
                const std::int64_t y = figure(b.sheet, field);
                // Strict in both directions, so equal figures compare as neither before the other,
                // which stable_sort needs to recognise a tie.
                return is_highest_first(field) ? x > y : x < y;
            });
        const std::string name(figure_name(field));
        EXPECT_EQ(searched({ "--min", "CND=12", "--sort", name }), csv_of(expected)) << name;
        // Takes the head of the full sort as the expected top. This holds while at least 40 rows
        // match, as resize would fill a shorter list up with default rows.
        expected.resize(40);
        EXPECT_EQ(searched({ "--min", "CND=12", "--sort", name, "--top", "40" }), csv_of(expected))
            << name;
    }
}

// Takes a whole command line, as the text cases do not build on the shared search.
std::vector<std::string> text_lines(const std::vector<std::string_view>& args)
{
    const cli_result result = run_cli(args);
    EXPECT_EQ(result.code, 0);
    std::vector<std::string> lines;
    std::istringstream in(result.out);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// choice_columns lists the headings expected to the left of the `STR` column, in order.
struct search_columns {
    const char* name;
    std::vector<std::string_view> args;
    std::vector<std::string> choice_columns;
};

void PrintTo(const search_columns& c, std::ostream* os)
{
    *os << c.name;
}

class SearchText : public testing::TestWithParam<search_columns> { };

// A column for each choice that varies; short names only where the full ones pass 80 columns.
TEST_P(SearchText, ShowsAColumnForEachChoiceThatVariesWithinEightyColumns)
{
    std::vector<std::string_view> args = GetParam().args;
    args.insert(args.end(), { "--top", "60" });
    const std::vector<std::string> lines = text_lines(args);
    // The summary, the header and at least one row, so that lines[1] exists and there is a row to
    // measure.
    ASSERT_GE(lines.size(), 3u);
    std::istringstream header(lines[1]);
    std::vector<std::string> choice_columns;
    // Collects headings up to `STR`, which is not added itself. If it were missing, the remaining
    // headings would be collected too and the comparison would fail.
    for (std::string word; header >> word && word != "STR";) {
        choice_columns.push_back(word);
    }
    EXPECT_EQ(choice_columns, GetParam().choice_columns);
    // Starts at the header: the summary line is not held to the width, and a bound's `≤` would
    // count there as several bytes.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), 80u) << lines[i];
        EXPECT_EQ(lines[i].size(), lines[1].size()) << lines[i];
    }
}

// A choice fixed to one value gets no column: dancers at one height and build show `cut` but no
// height, build or template. With two builds the heading is the full `build`, while the
// whole-space searches, with eight choice columns, expect short names such as `bld` and `tmpl`.
// The test adds `--top 60`, so a case without `--sort` shows its first 60 matches in listing
// order.
INSTANTIATE_TEST_SUITE_P(Searches, SearchText,
    testing::Values(
        search_columns { "every_cut_of_dancers",
            { "table", "--status", "15", "--height", "5", "--cut", "any", "--template", "dancer" },
            { "cut", "bias", "kp", "chn", "cnd" } },
        search_columns { "two_builds_of_fast_sissies",
            { "table", "--status", "15", "--height", "5", "--build", "light,heavy", "--template",
                "sissy", "--bias", "spd" },
            { "build", "kp", "chn", "cnd" } },
        search_columns { "whole_space_most_aps_by_scoring",
            { "table", "--status", "28", "--height", "any", "--cut", "any", "--build", "any",
                "--sort", "scoring" },
            { "hgt", "cut", "bld", "tmpl", "bias", "kp", "chn", "cnd" } },
        search_columns { "whole_space_negative_stun_last",
            { "table", "--status", "0", "--height", "any", "--cut", "any", "--build", "any",
                "--sort", "stun", "--min", "stun=-1000", "--max", "stun=0" },
            { "hgt", "cut", "bld", "tmpl", "bias", "kp", "chn", "cnd" } },
        search_columns { "whole_space_heaviest_first_rows",
            { "table", "--status", "28", "--height", "any", "--cut", "any", "--build", "any",
                "--min", "weight=400" },
            { "hgt", "cut", "bld", "tmpl", "bias", "kp", "chn", "cnd" } }),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(SearchText, SaysSoWhenNoFighterMatches)
{
    // Six heights of 684 fighters give the 4,104 in the summary.
    const std::vector<std::string_view> args { "table", "--status", "15", "--height", "0..5",
        "--max", "weight=10" };
    const cli_result text = run_cli(args);
    // An empty result is an answer and not an error, so the exit code stays 0.
    EXPECT_EQ(text.code, 0);
    // The nearest fighters follow (golden/table.txt); CSV and JSON stay data alone.
    EXPECT_TRUE(text.out.starts_with(
        "Status 15, heights 0..5, cut low, build normal, weight ≤ 10: 0 of 4,104 fighters\n"
        "No fighter matches this search.\n"));
    std::vector<std::string_view> as_csv = args;
    as_csv.insert(as_csv.end(), { "--format", "csv" });
    // The CSV is the header alone, and the JSON below is an empty array with its brackets on
    // separate lines.
    EXPECT_EQ(run_cli(as_csv).out, std::string(csv_header));
    std::vector<std::string_view> as_json = args;
    as_json.insert(as_json.end(), { "--format", "json" });
    EXPECT_EQ(run_cli(as_json).out, "[\n]\n");
}

} // namespace
