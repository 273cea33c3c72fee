/*
 * Turns the typed Status and heights into checked numbers, or throws with the refusal's text. A
 * single height goes through admitted_entries as typed. For spans only the two extreme heights are
 * checked, and the list is then gathered between them.
 */
#include "entries.h"

#include "entry_error.h"

#include <algorithm>
#include <string>

namespace varnholt::planner {

entry_check admitted_entries(std::string_view status_text, std::string_view height_text)
{
    const entry_check check = check_entries(status_text, height_text);
    if (!check.admitted()) {
        throw entry_error(std::string(check.refusal));
    }
    return check;
}

table_entries admitted_table_entries(std::string_view status_text, const height_choice& heights)
{
    if (heights.spans.empty()) {
        const entry_check one = admitted_entries(status_text, heights.text);
        return { one.status, { one.height } };
    }
    std::int32_t shortest = heights.spans.front().first;
    std::int32_t tallest = heights.spans.front().last;
    for (const height_span& span : heights.spans) {
        shortest = std::min(shortest, span.first);
        tallest = std::max(tallest, span.last);
    }
    const entry_check checked = admitted_entries(status_text, std::to_string(tallest));
    // Called only for its exception; the Status is already taken from the check of the tallest
    // height.
    admitted_entries(status_text, std::to_string(shortest));

    table_entries entries { checked.status, {} };
    // Walking up from the shortest height gives ascending order without duplicates, however the
    // spans are ordered or overlap: 171-173 and 170-172 give 170, 171, 172, 173.
    for (std::int32_t height = shortest; height <= tallest; ++height) {
        const bool asked = std::any_of(heights.spans.begin(), heights.spans.end(),
            [height](const height_span& s) { return s.first <= height && height <= s.last; });
        if (asked) {
            entries.heights.push_back(height);
        }
    }
    return entries;
}

} // namespace varnholt::planner
