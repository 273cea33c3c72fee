#pragma once

// --min FIELD=V and --max FIELD=V: the limits a listed fighter's figures must keep, both ends
// included.

#include "figures.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace varnholt::planner {

struct figure_bound {
    sort_field field = sort_field::weight;
    std::optional<std::int64_t> least;
    std::optional<std::int64_t> most;

    bool admits(std::int64_t value) const
    {
        return (!least || value >= *least) && (!most || value <= *most);
    }
};

enum class bound_end { least, most };

// Reads "FIELD=V" into the bound of that field, adding one the first time a field is named; a
// later value for the same end replaces an earlier one. Throws query_error.
void read_bound(std::vector<figure_bound>& bounds, bound_end end, std::string_view text);

// Throws query_error when a field's least value is above its most.
void check_bounds(const std::vector<figure_bound>& bounds);

} // namespace varnholt::planner
