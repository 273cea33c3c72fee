#pragma once

// What `table` is asked: its options but the output format, read one by one with the command
// line's names and words. The page reads its plan through the same functions.

#include "bounds.h"
#include "choice_names.h"
#include "figures.h"
#include "search.h"
#include "selections.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt::planner {

struct table_query {
    std::optional<std::string> status_text; // checked by admitted_search, in the window's order
    std::optional<height_choice> heights;
    table_choices choices;
    std::vector<figure_bound> bounds;
    std::optional<sort_field> sort;
    std::optional<int> top;
};

// The options of a query, in the order table's help and its "allowed:" list give them.
inline constexpr auto query_options = [] {
    constexpr std::array<std::string_view, 4> further { "--min", "--max", "--sort", "--top" };
    std::array<std::string_view, choice_field_names.size() + further.size()> options {};
    for (std::size_t i = 0; i < choice_field_names.size(); ++i) {
        options[i] = choice_option(static_cast<choice_field>(i));
    }
    std::copy(further.begin(), further.end(), options.begin() + choice_field_names.size());
    return options;
}();

// Reads the value of one of query_options. Throws query_error with the words
// varnholt-cli prints; a later value of an option replaces an earlier one (--min and --max add a
// bound per field).
void read_query_option(table_query& query, std::string_view option, std::string_view value);

// What the options leave wrong together: a missing --status or --height, a field whose --min is
// above its --max. Throws query_error.
void check_query(const table_query& query);

// The search a checked query asks for. Throws conversion_error, or entry_error with the window's
// refusal of its Status or a height.
table_search admitted_search(const table_query& query);

} // namespace varnholt::planner
