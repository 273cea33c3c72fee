// A search read from the kept sheets of its Status lists the same fighters, counts and order as
// one that computes them.

#include "chart.h"
#include "search.h"
#include "search_helpers.h"
#include "status_sheets.h"

#include <gtest/gtest.h>

using namespace varnholt;
using namespace varnholt::planner;

namespace {

// Runs each search twice, once computing its fighters and once given the sheets kept for Status
// 11, and demands equal counts, rows and chart points. csv_of turns rows into text, so two lists
// compare as strings, order included. The last test compares one combined sweep with two separate
// ones, all three given the kept sheets, so it leans on the first two tests for agreement with
// computed results.
std::string csv_of(const std::vector<fighter_row>& rows)
{
    return rows_csv(rows);
}

// The sheets are built on the first call and shared by all later ones, so the cases pay for them
// once. They are const, so no test can change what the next one reads.
const status_sheets& status_11()
{
    static const status_sheets sheets(11);
    return sheets;
}

} // namespace

class KeptSheets : public testing::TestWithParam<table_search> { };

TEST_P(KeptSheets, GiveTheSearchesRowsAndCounts)
{
    const search_result computed = search_table(GetParam());
    const search_result kept = search_table(GetParam(), &status_11());
    EXPECT_EQ(kept.searched, computed.searched);
    EXPECT_EQ(kept.matched, computed.matched);
    EXPECT_EQ(csv_of(kept.rows), csv_of(computed.rows));
}

TEST_P(KeptSheets, GiveTheSameChart)
{
    const search_chart computed = chart_search(GetParam(), sort_field::weight, sort_field::stun);
    const search_chart kept
        = chart_search(GetParam(), sort_field::weight, sort_field::stun, &status_11());
    EXPECT_EQ(kept.matched, computed.matched);
    // A differing size must end the test here: the loop below indexes both lists by one length and
    // could read past the shorter.
    ASSERT_EQ(kept.points.size(), computed.points.size());
    for (std::size_t i = 0; i < kept.points.size(); ++i) {
        EXPECT_EQ(csv_of({ kept.points[i].first }), csv_of({ computed.points[i].first }));
        EXPECT_EQ(kept.points[i].count, computed.points[i].count);
    }
    EXPECT_EQ(kept.front, computed.front);
}

// One sweep for the rows and the chart gives what the two searches give apart.
TEST_P(KeptSheets, GiveTheTableAndTheChartFromOneSweep)
{
    const search_result table = search_table(GetParam(), &status_11());
    const search_chart chart
        = chart_search(GetParam(), sort_field::weight, sort_field::stun, &status_11());
    const table_and_chart both
        = search_table_and_chart(GetParam(), sort_field::weight, sort_field::stun, &status_11());
    EXPECT_EQ(both.table.searched, table.searched);
    EXPECT_EQ(both.table.matched, table.matched);
    EXPECT_EQ(csv_of(both.table.rows), csv_of(table.rows));
    EXPECT_EQ(both.chart.matched, chart.matched);
    ASSERT_EQ(both.chart.points.size(), chart.points.size());
    for (std::size_t i = 0; i < chart.points.size(); ++i) {
        EXPECT_EQ(csv_of({ both.chart.points[i].first }), csv_of({ chart.points[i].first }));
        EXPECT_EQ(both.chart.points[i].count, chart.points[i].count);
    }
    EXPECT_EQ(both.chart.front, chart.front);
}

// Each search goes through all three tests, which makes nine cases. The second mixes lists, ranges
// and single values, so that the filters are compared too.
INSTANTIATE_TEST_SUITE_P(Searches, KeptSheets,
    testing::Values(search_of({ { "--status", "11" }, { "--height", "any" }, { "--cut", "any" },
                        { "--build", "any" }, { "--min", "cnd=10" }, { "--max", "weight=160" },
                        { "--sort", "scoring" }, { "--top", "25" } }),
        search_of({ { "--status", "11" }, { "--height", "25,-2..0,7" }, { "--cut", "high,low" },
            { "--build", "light,heavy..very-heavy" }, { "--template", "flasher..balanced" },
            { "--bias", "agl" }, { "--kp", "none,lot" }, { "--chn", "low..average" },
            { "--cnd", "high" } }),
        // Another Status: the kept sheets are passed over.
        search_of({ { "--status", "12" }, { "--height", "5" }, { "--sort", "weight" } })));
