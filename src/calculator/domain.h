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
inline constexpr std::array every_cut { cut_level::low, cut_level::normal, cut_level::high };
inline constexpr std::array every_build { body_build::very_light, body_build::light,
    body_build::little_light, body_build::normal, body_build::little_heavy, body_build::heavy,
    body_build::very_heavy };
inline constexpr auto every_choice = all_choices();

} // namespace varnholt
