#pragma once

// Where a fighter stands among every fighter of its Status: each figure's place, and the
// fighters better on two chosen figures.

#include "fighter_row.h"
#include "figures.h"
#include "status_sheets.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace varnholt::planner {

struct figure_standing {
    sort_field field = sort_field::str;
    std::int64_t value = 0;
    std::size_t lower = 0; // fighters of the Status with a lower value
    std::size_t fighters = 0; // every fighter of the Status, this one included

    // Rounded down: "higher than 71 %" is never more than the share.
    std::size_t percent_higher_than() const { return fighters == 0 ? 0 : 100 * lower / fighters; }
};

// Each figure in figure_names' order.
std::array<figure_standing, figure_names.size()> figure_standings(
    const status_sheets& sheets, const fighter_row& fighter);

// "Scoring 928: higher than 71 % of the 402,192 Status 15 fighters"
std::string standing_line(const figure_standing& standing, std::int32_t status);

// The fighters of the Status at least as good on both figures and better on one, each figure
// better the way `table` sorts it (ratings higher, stats and weight lower), and the nearest of
// them: the least distance, each figure's difference taken as a share of its span in the Status.
struct dominance {
    sort_field x = sort_field::weight;
    sort_field y = sort_field::scoring;
    std::size_t count = 0;
    std::optional<fighter_row> nearest; // the first in listing order among equally near
};

// "At least as good on Weight and Scoring and better on one: 1,204 of the 402,192 Status 15
// fighters"
std::string dominance_line(const dominance& better, std::size_t fighters, std::int32_t status);

dominance dominating_fighters(
    const status_sheets& sheets, const fighter_row& fighter, sort_field x, sort_field y);

} // namespace varnholt::planner
