// The text table's columns and cells, as the page shows them: the words of `table`'s text lines,
// with the short headings when the full ones would not fit.

#include "search_helpers.h"
#include "table_text.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace varnholt;
using namespace varnholt::planner;

class TableCells : public testing::TestWithParam<table_search> { };

TEST_P(TableCells, AreTheWordsOfTheTextTable)
{
    // The cells and the text are made from the same result, so a difference can only come from how
    // the two lay it out.
    const search_result result = search_table(GetParam());
    const text_table table = table_cells(GetParam(), result.rows);
    std::istringstream text(table_text(GetParam(), result));
    std::string line;
    std::getline(text, line); // the statement
    // Overwrites the statement, leaving the heading line to be compared after the loop over the
    // columns.
    std::getline(text, line);
    std::vector<std::string> headings;
    for (const text_column& c : table.columns) {
        headings.emplace_back(c.heading);
        // The lookup comes first because its result is dereferenced next. A column counts as
        // sortable only if its key finds a figure and is spelled exactly as that figure's name.
        EXPECT_EQ(c.sortable, find_figure(c.key) && figure_name(*find_figure(c.key)) == c.key);
    }
    EXPECT_EQ(headings, words_of(line));
    ASSERT_EQ(table.cells.size(), result.rows.size());
    // One line of text is read for each row of cells, which keeps both in step.
    for (const std::vector<std::string>& cells : table.cells) {
        std::getline(text, line);
        EXPECT_EQ(cells, words_of(line));
    }
}

// The last search fixes the template, bias, KP, CHN and CND to one choice each, the opposite of
// the second.
INSTANTIATE_TEST_SUITE_P(Searches, TableCells,
    testing::Values(search_of({ { "--status", "15" }, { "--height", "5" }, { "--top", "30" } }),
        // Every choice varies: the short headings.
        search_of({ { "--status", "9" }, { "--height", "-2,25" }, { "--cut", "any" },
            { "--build", "any" }, { "--sort", "stun" }, { "--top", "40" } }),
        search_of({ { "--status", "15" }, { "--height", "5" }, { "--template", "slugger" },
            { "--bias", "none" }, { "--kp", "none" }, { "--chn", "low" }, { "--cnd", "low" } })));
