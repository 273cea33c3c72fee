#pragma once

// `table --format text`: a statement of the search, then an aligned table within 80 columns.

#include "search.h"

#include <string>
#include <string_view>
#include <vector>

namespace varnholt::planner {

// The statement names the Status, the heights, cut and build, any narrowed choice and every
// bound, then the count. The table has a column for each choice the search lets vary; when the
// choices' full names would not fit, they take short ones.
std::string table_text(const table_search& search, const search_result& result);

// Said under the statement when no fighter matches.
inline constexpr std::string_view no_match_note = "No fighter matches this search.";

struct text_column {
    std::string_view key; // "height", a choice's option name ("cut", ..., "cnd") or a figure's name
    std::string_view heading; // as the text table heads it
    bool sortable = false; // a figure, which --sort takes by its key
};

// The text table's columns and cells for these rows, without the padding.
struct text_table {
    std::vector<text_column> columns;
    std::vector<std::vector<std::string>> cells; // one vector per row, one text per column
};

text_table table_cells(const table_search& search, const std::vector<fighter_row>& rows);

} // namespace varnholt::planner
