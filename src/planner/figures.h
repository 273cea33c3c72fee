#pragma once

// The figures of a fighter: how every printer names them, and how a table is sorted and bounded
// by them.

#include "sheet.h"
#include "vocabulary.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace varnholt::planner {

enum class sort_field { str, kp, spd, agl, chn, cnd, end, stun, end_percent, scoring, weight };

// Which way a figure's best values lie when a table is sorted by it.
enum class sort_order { lowest_first, highest_first };

struct figure_words {
    sort_field value;
    std::string_view spelling; // the CSV column and JSON member; --sort, --min and --max take it
    std::string_view heading; // the text table's column
    std::string_view caption; // before its value in a fighter's text; empty: a rating, shown by
                              // its own caption line
    std::string_view change_label; // before its difference in a what-if line
    sort_order order;
};

// Every figure in the order every table, list and text gives them.
// clang-format off
inline constexpr std::array<figure_words, 11> figure_names { {
    { sort_field::str,         "STR",         "STR",   "STR",    "STR",     sort_order::lowest_first },
    { sort_field::kp,          "KP",          "KP",    "KP",     "KP",      sort_order::lowest_first },
    { sort_field::spd,         "SPD",         "SPD",   "SPD",    "SPD",     sort_order::lowest_first },
    { sort_field::agl,         "AGL",         "AGL",   "AGL",    "AGL",     sort_order::lowest_first },
    { sort_field::chn,         "CHN",         "CHN",   "CHN",    "CHN",     sort_order::lowest_first },
    { sort_field::cnd,         "CND",         "CND",   "CND",    "CND",     sort_order::lowest_first },
    { sort_field::end,         "end",         "end",   "",       "End",     sort_order::highest_first },
    { sort_field::stun,        "stun",        "stun",  "",       "Stun",    sort_order::highest_first },
    { sort_field::end_percent, "end_percent", "end%",  "",       "End%",    sort_order::highest_first },
    { sort_field::scoring,     "scoring",     "score", "",       "Scoring", sort_order::highest_first },
    { sort_field::weight,      "weight",      "wgt",   "Weight", "weight",  sort_order::lowest_first },
} };
// clang-format on

// Matched regardless of case: "cnd", "CND" and "Cnd" are one field.
std::optional<sort_field> find_figure(std::string_view name);

inline std::string_view figure_name(sort_field field)
{
    return spelling_in(figure_names, field);
}

std::int64_t figure(const fighter_sheet& sheet, sort_field field);

bool is_highest_first(sort_field field);

} // namespace varnholt::planner
