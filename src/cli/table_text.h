#pragma once

// `table --format text`: a statement of the search, then an aligned table within 80 columns.

#include "search.h"

#include <string>

namespace varnholt::cli {

// The statement names the Status, the heights, cut and build, any narrowed choice and every
// bound, then the count. The table has a column for each choice the search lets vary; when the
// choices' full names would not fit, they take short ones.
std::string table_text(const table_search& search, const search_result& result);

} // namespace varnholt::cli
