#pragma once

// When a search's bounds rule out every fighter: how many each bound alone rules out, and the
// fighters that come nearest to keeping them all, with what each misses by.

#include "bounds.h"
#include "fighter_row.h"
#include "figures.h"
#include "search.h"
#include "status_sheets.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace varnholt::planner {

// How many of the searched fighters one bound rules out, the others left aside.
struct bound_toll {
    figure_bound bound;
    std::size_t ruled_out = 0;
};

// A figure outside its bound: the fighter's value, and how far it is past the nearer end. The
// distance is unsigned, since a bound may lie further from a figure than 64 signed bits reach.
struct figure_miss {
    sort_field field = sort_field::weight;
    std::int64_t value = 0;
    std::uint64_t by = 0;
    bool over = false; // above the bound's most, else below its least
};

struct near_fighter {
    fighter_row row;
    std::vector<figure_miss> misses; // in the order of the search's bounds
};

struct nearest_misses {
    std::size_t searched = 0;
    std::vector<bound_toll> tolls; // one per bound, in the search's order
    std::vector<near_fighter> nearest; // nearest first
};

inline constexpr std::size_t nearest_shown = 5;

// Nearest means fewest bounds missed, then the smallest sum of the misses, each taken as a share
// of its bound's value (1 when the value is 0): 5 over a weight of 100 is 0.05, as near as 1 under
// a CND of 20. Among equals, the fighter listed first. The search's sort and top are not used.
nearest_misses find_nearest_misses(const table_search& search, std::size_t shown = nearest_shown,
    const status_sheets* sheets = nullptr);

// The bound that rules out the most; the first of those that tie. Null when there are no bounds.
const bound_toll* hardest_bound(const nearest_misses& misses);

// The misses in a player's words, one line each, for the text under an empty table:
// how many each bound rules out (the most marked), then each nearest fighter and its misses.
std::vector<std::string> misses_lines(const nearest_misses& misses);

// The same for the page, ready to set, each fighter with the link link_of gives it:
// {"lines":[..],"tolls":[{"bound":"weight at most 100","ruled_out":N,"most":true}..],
//  "nearest":[{"fighter":"<link>","name":"<fighter_words>","misses":["weight 105, 5 over"..]}..]}.
std::string misses_json(
    const nearest_misses& misses, const std::function<std::string(const fighter_row&)>& link_of);

// "weight at most 100", "CND at least 20", "scoring from 800 to 900".
std::string bound_words(const figure_bound& bound);

// "weight 105, 5 over"
std::string miss_words(const figure_miss& miss);

// "Sissy, height 5, cut low, build normal, bias spd, KP none, CHN low, CND low"
std::string fighter_words(const fighter_row& row);

} // namespace varnholt::planner
