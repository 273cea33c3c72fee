#pragma once

// The fighters a table lists: every covered choice of its heights, cuts and builds at one
// Status that keeps within the bounds, in listing order or sorted, all of them or the first few.

#include "bounds.h"
#include "fighter_row.h"
#include "figures.h"
#include "selections.h"
#include "status_sheets.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace varnholt::planner {

struct table_search {
    std::int32_t status = 0;
    std::vector<std::int32_t> heights; // admitted, ascending
    table_choices choices;
    std::vector<figure_bound> bounds;
    std::optional<sort_field> sort;
    std::optional<std::size_t> top;
};

struct search_result {
    std::vector<fighter_row> rows;
    std::size_t searched = 0; // the fighters the search covers
    std::size_t matched = 0; // of these, the ones within the bounds
};

// Listing order is height, cut and build, then the choices in the order of the window's buttons
// (template, bias, KP, CHN, CND). A sort keeps listing order among equal figures. Sheets of the
// search's Status, when given, are read instead of computed.
search_result search_table(const table_search& search, const status_sheets* sheets = nullptr);

// Told of each fighter the search matches, in listing order: the row its block shares, and the
// fighter's own build and weight. noexcept: it is called for every match, and a call that cannot
// throw needs no unwinding path around it.
class match_sink {
public:
    virtual ~match_sink() = default;
    virtual void offer(
        const fighter_row& block_row, body_build build, std::int32_t weight) noexcept = 0;
};

// The same sweep, every match told to the sink (sort and top are the sink's to apply). Gives the
// number of fighters the search covers.
std::size_t sweep_matches(
    const table_search& search, match_sink& sink, const status_sheets* sheets = nullptr);

// The table's search, every match told also to `also` in the same sweep (a chart's points, say).
search_result search_table(
    const table_search& search, match_sink& also, const status_sheets* sheets = nullptr);

// The block's row with a fighter's own build and weight.
fighter_row with_build(const fighter_row& block_row, body_build build, std::int32_t weight);

} // namespace varnholt::planner
