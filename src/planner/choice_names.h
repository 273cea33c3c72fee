#pragma once

// The names of a fighter's entries and choices, in the order they are listed: the CSV's columns
// and JSON's members before the figures, the text table's columns, the share link's and the
// plan's keys, and the command line's options without their "--".

#include <array>
#include <cstddef>
#include <string_view>

namespace varnholt::planner {

enum class choice_field { status, height, cut, build, which, bias, kp, chn, cnd };

inline constexpr std::array<std::string_view, 9> choice_field_names { "status", "height", "cut",
    "build", "template", "bias", "kp", "chn", "cnd" };

constexpr std::string_view choice_name(choice_field field)
{
    return choice_field_names[static_cast<std::size_t>(field)];
}

} // namespace varnholt::planner
