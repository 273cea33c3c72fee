#pragma once

// The figures of a fighter that a table is sorted and bounded by, spelled as the CSV columns.

#include "named_value.h"
#include "sheet.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace varnholt::planner {

enum class sort_field { str, kp, spd, agl, chn, cnd, end, stun, end_percent, scoring, weight };

inline constexpr std::array<named_value<sort_field>, 11> figure_names { {
    { sort_field::str, "STR" },
    { sort_field::kp, "KP" },
    { sort_field::spd, "SPD" },
    { sort_field::agl, "AGL" },
    { sort_field::chn, "CHN" },
    { sort_field::cnd, "CND" },
    { sort_field::end, "end" },
    { sort_field::stun, "stun" },
    { sort_field::end_percent, "end_percent" },
    { sort_field::scoring, "scoring" },
    { sort_field::weight, "weight" },
} };

// Matched regardless of case: "cnd", "CND" and "Cnd" are one field.
std::optional<sort_field> find_figure(std::string_view name);

inline std::string_view figure_name(sort_field field)
{
    return spelling_in(figure_names, field);
}

std::int64_t figure(const fighter_sheet& sheet, sort_field field);

// Ratings are listed highest first, stats and weight lowest first.
bool is_rating(sort_field field);

} // namespace varnholt::planner
