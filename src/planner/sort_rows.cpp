/*
 * Sorts the rows in place by one figure; stable_sort with strict comparisons keeps equal figures
 * in the order they came, in either direction.
 */
#include "sort_rows.h"

#include <algorithm>

namespace varnholt::planner {

void sort_rows(std::vector<fighter_row>& rows, sort_field field)
{
    const bool highest_first = is_highest_first(field);
    std::stable_sort(rows.begin(), rows.end(), [=](const fighter_row& a, const fighter_row& b) {
        return highest_first ? figure(a.sheet, field) > figure(b.sheet, field)
                             : figure(a.sheet, field) < figure(b.sheet, field);
    });
}

} // namespace varnholt::planner
