/*
 * Converts between a computed fighter and its link text; entries from a link pass check_entries
 * first, so make_row receives the status and height it returned.
 */
#include "fighter_fragment.h"

#include "entry_checks.h"

namespace varnholt::web {

std::string fighter_fragment(const planner::fighter_row& row)
{
    return to_fragment(
        { std::to_string(row.status), std::to_string(row.height), row.cut, row.build, row.choice });
}

planner::fighter_row fighter_row_of(const shared_inputs& in)
{
    const entry_check entries = check_entries(in.status, in.height);
    return planner::make_row(entries.status, entries.height, in.cut, in.build, in.choice);
}

} // namespace varnholt::web
