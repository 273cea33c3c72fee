#pragma once

// The captions of the plan's fields, which its refusals name as the page labels them.

#include <string_view>

namespace varnholt::web {

inline constexpr std::string_view least_caption = "at least";
inline constexpr std::string_view most_caption = "at most";

// The caption of the field of that key ("status", ..., "min", "max", "sort", "top", and "x" and
// "y" of the chart): the window's own for an entry or a choice. The key itself for none.
std::string_view plan_caption(std::string_view key);

} // namespace varnholt::web
