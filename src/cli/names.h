/*
 * Pairs values with their text in constant arrays and searches these from front to back, in either
 * direction. The generic functions take a span, so one definition serves lists of different
 * lengths, and the small wrappers at the end bind them to a particular list. The order of an array
 * matters: index_of reports positions in it and allowed_names prints it.
 */
#pragma once

// The spellings of every choice on the command line, in the window's item order, so that
// the command-line tool and its output speak the same words.

#include "fighter.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace varnholt::cli {

// The name is only a view; the lists below point it at string literals, which last as long as the
// program.
template <typename Value> struct spelling {
    Value value;
    std::string_view name;
};

// Size and entries must change together: too few entries still compile and leave a zero value with
// an empty name at the end.
inline constexpr std::array<spelling<fighter_template>, 7> template_names { {
    { fighter_template::slugger, "slugger" },
    { fighter_template::clincher, "clincher" },
    { fighter_template::ropist, "ropist" },
    { fighter_template::dancer, "dancer" },
    { fighter_template::sissy, "sissy" },
    { fighter_template::flasher, "flasher" },
    { fighter_template::balanced, "balanced" },
} };

inline constexpr std::array<spelling<stat_bias>, 4> bias_names { {
    { stat_bias::str, "str" },
    { stat_bias::spd, "spd" },
    { stat_bias::agl, "agl" },
    { stat_bias::none, "none" },
} };

// "none" is also a bias name, which is no conflict because a search covers one list at a time.
inline constexpr std::array<spelling<kp_level>, 3> kp_names { {
    { kp_level::none, "none" },
    { kp_level::a_little, "little" },
    { kp_level::a_lot, "lot" },
} };

inline constexpr std::array<spelling<level>, 3> level_names { {
    { level::low, "low" },
    { level::average, "average" },
    { level::high, "high" },
} };

// Item indexes of the cut and build lists.
inline constexpr std::array<spelling<int>, 3> cut_names { {
    { 0, "low" },
    { 1, "normal" },
    { 2, "high" },
} };

// Cuts and builds are both plain int, so the compiler cannot tell them apart: 1 is "normal" as a
// cut but "light" as a build.
inline constexpr std::array<spelling<int>, 7> build_names { {
    { 0, "very-light" },
    { 1, "light" },
    { 2, "little-light" },
    { 3, "normal" },
    { 4, "little-heavy" },
    { 5, "heavy" },
    { 6, "very-heavy" },
} };

// The match is exact, including case: "Slugger" gives nullopt.
template <typename Value>
std::optional<Value> find_value(std::span<const spelling<Value>> names, std::string_view name)
{
    for (const auto& s : names) {
        if (s.name == name) {
            return s.value;
        }
    }
    return std::nullopt;
}

// The position of a value in its list.
template <typename Value> std::size_t index_of(std::span<const spelling<Value>> names, Value value)
{
    // A value that is not in the list gives names.size(), one past the last position, so check the
    // result before indexing with it.
    std::size_t i = 0;
    while (i < names.size() && names[i].value != value) {
        ++i;
    }
    return i;
}

// A value without an entry gives "?" instead of an error, as cut_name(3) does.
template <typename Value>
std::string_view name_of(std::span<const spelling<Value>> names, Value value)
{
    for (const auto& s : names) {
        if (s.value == value) {
            return s.name;
        }
    }
    return "?";
}

// "a, b, c": what an error message offers instead of a wrong value.
template <typename Value> std::string allowed_names(std::span<const spelling<Value>> names)
{
    std::string list;
    for (const auto& s : names) {
        list += list.empty() ? "" : ", ";
        list += s.name;
    }
    return list;
}

// The wrappers state the type argument because it cannot be deduced through the conversion from
// array to span.
inline std::string_view template_name(fighter_template t)
{
    return name_of<fighter_template>(template_names, t);
}
inline std::string_view bias_name(stat_bias b)
{
    return name_of<stat_bias>(bias_names, b);
}
inline std::string_view kp_name(kp_level k)
{
    return name_of<kp_level>(kp_names, k);
}
inline std::string_view level_name(level l)
{
    return name_of<level>(level_names, l);
}
inline std::string_view cut_name(int index)
{
    return name_of<int>(cut_names, index);
}
inline std::string_view build_name(int index)
{
    return name_of<int>(build_names, index);
}

} // namespace varnholt::cli
