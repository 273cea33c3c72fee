#pragma once

// The names of a fighter's entries and choices, in the order they are listed: the CSV's columns
// and JSON's members before the figures, the text table's columns, the share link's and the
// plan's keys, and the command line's options without their "--".

#include <algorithm>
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

// The command line's options, one after the other: "--status--height...--cnd".
inline constexpr auto choice_option_text = [] {
    constexpr std::size_t size = [] {
        std::size_t n = 0;
        for (const std::string_view name : choice_field_names) {
            n += 2 + name.size();
        }
        return n;
    }();
    std::array<char, size> text {};
    auto at = text.begin();
    for (const std::string_view name : choice_field_names) {
        *at++ = '-';
        *at++ = '-';
        at = std::copy(name.begin(), name.end(), at);
    }
    return text;
}();

// The command line's option for it: "--" and its name.
constexpr std::string_view choice_option(choice_field field)
{
    const auto place = static_cast<std::size_t>(field);
    std::size_t start = 0;
    for (std::size_t i = 0; i < place; ++i) {
        start += 2 + choice_field_names[i].size();
    }
    return { choice_option_text.data() + start, 2 + choice_field_names[place].size() };
}

} // namespace varnholt::planner
