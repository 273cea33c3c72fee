#pragma once

// The admitted domain: the entries the window builds a fighter from, and the lists a sweep over
// them walks by default.

#include "choices.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace varnholt {

inline constexpr std::int32_t shortest_height = -2;
inline constexpr std::int32_t tallest_height = 25;

// Total APs stop growing here: a higher Status is admitted and gives this Status's fighter.
inline constexpr std::int32_t highest_distinct_status = 28;

inline constexpr int cut_count = 3; // low, normal, high
inline constexpr int build_count = 7; // very light .. very heavy

namespace domain_detail {

template <typename Value, std::size_t count>
constexpr std::array<Value, count> counting_from(Value first)
{
    std::array<Value, count> values {};
    for (Value& v : values) {
        v = first++;
    }
    return values;
}

} // namespace domain_detail

inline constexpr auto every_height = domain_detail::counting_from<std::int32_t,
    static_cast<std::size_t>(tallest_height - shortest_height + 1)>(shortest_height);
inline constexpr auto every_cut = domain_detail::counting_from<int, cut_count>(0);
inline constexpr auto every_build = domain_detail::counting_from<int, build_count>(0);
inline constexpr auto every_choice = all_choices();

} // namespace varnholt
