/*
 * Rebuilds one design at each Status from 0 through highest_distinct_status, so the rows come out
 * in ascending Status.
 */
#include "across_statuses.h"

#include "domain.h"

namespace varnholt::planner {

std::vector<fighter_row> across_statuses(const fighter_row& design)
{
    std::vector<fighter_row> rows;
    for (std::int32_t status = 0; status <= highest_distinct_status; ++status) {
        rows.push_back(make_row(status, design.height, design.cut, design.build, design.choice));
    }
    return rows;
}

} // namespace varnholt::planner
