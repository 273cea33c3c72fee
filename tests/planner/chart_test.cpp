// The chart of a search: every match merged into one point per distinct pair of figures, each
// with its count and first fighter in listing order, and the front of the best at each x.

#include "chart.h"
#include "search.h"

#include <gtest/gtest.h>
#include <map>
#include <utility>

using namespace varnholt;
using namespace varnholt::planner;

namespace {

// Status 12, heights 3..6, every cut and build, CND 8 or more: thousands of fighters, many
// sharing a point.
table_search bounded_search()
{
    table_search search;
    search.status = 12;
    search.heights = { 3, 4, 5, 6 };
    search.choices.cuts = every_item(cut_words.size());
    search.choices.builds = every_item(build_words.size());
    figure_bound cnd;
    cnd.field = sort_field::cnd;
    cnd.least = 8;
    search.bounds = { cnd };
    // The chart passes these over.
    search.sort = sort_field::scoring;
    search.top = 3;
    return search;
}

std::int64_t value_of(const fighter_row& row, sort_field field)
{
    return figure(row.sheet, field);
}

std::string csv_of(const fighter_row& row)
{
    std::string line;
    append_csv_row(line, row);
    return line;
}

} // namespace

class Chart : public testing::TestWithParam<std::pair<sort_field, sort_field>> { };

TEST_P(Chart, MergesEveryMatchAndDrawsTheFrontOfTheBest)
{
    const auto [x, y] = GetParam();
    table_search listed = bounded_search();
    listed.sort.reset();
    listed.top.reset();
    const search_result every = search_table(listed);
    ASSERT_GT(every.rows.size(), 1000U);

    std::map<std::pair<std::int64_t, std::int64_t>, std::pair<std::size_t, const fighter_row*>>
        expected;
    for (const fighter_row& row : every.rows) {
        auto& [count, first] = expected[{ value_of(row, x), value_of(row, y) }];
        first = count++ == 0 ? &row : first;
    }

    const search_chart chart = chart_search(bounded_search(), x, y);
    EXPECT_EQ(chart.matched, every.matched);
    ASSERT_EQ(chart.points.size(), expected.size());
    auto want = expected.begin();
    for (const chart_point& p : chart.points) {
        EXPECT_EQ(std::make_pair(p.x, p.y), want->first);
        EXPECT_EQ(p.count, want->second.first);
        EXPECT_EQ(csv_of(p.first), csv_of(*want->second.second));
        ++want;
    }

    // A point is on the front when it is the highest at its x and every point to its left is
    // lower.
    std::vector<std::size_t> front;
    for (std::size_t i = 0; i < chart.points.size(); ++i) {
        const chart_point& p = chart.points[i];
        bool best = true;
        for (const chart_point& other : chart.points) {
            best = best && !(other.x == p.x && other.y > p.y) && !(other.x < p.x && other.y >= p.y);
        }
        if (best) {
            front.push_back(i);
        }
    }
    EXPECT_GT(front.size(), 1U);
    EXPECT_EQ(chart.front, front);
}

INSTANTIATE_TEST_SUITE_P(Figures, Chart,
    testing::Values(std::make_pair(sort_field::weight, sort_field::scoring),
        std::make_pair(sort_field::str, sort_field::end_percent)));

TEST(Chart, OfNoMatchIsEmpty)
{
    table_search search = bounded_search();
    search.bounds.front().least = 1000;
    const search_chart chart = chart_search(search, sort_field::weight, sort_field::scoring);
    EXPECT_EQ(chart.matched, 0U);
    EXPECT_TRUE(chart.points.empty());
    EXPECT_TRUE(chart.front.empty());
}
