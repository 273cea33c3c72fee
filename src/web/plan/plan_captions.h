#pragma once

// The captions of the plan's fields, which its refusals name as the page labels them.

#include <array>
#include <string>
#include <string_view>

namespace varnholt::web {

inline constexpr std::string_view least_caption = "at least";
inline constexpr std::string_view most_caption = "at most";

// The caption of the field of that key ("status", ..., "min", "max", "sort", "top", and "x" and
// "y" of the chart): the window's own for an entry or a choice. The key itself for none.
std::string_view plan_caption(std::string_view key);

// A button that acts on one fighter, by its data-action: it shows its caption, and a screen reader
// hears the caption with the fighter's name.
struct fighter_action {
    std::string_view action;
    std::string_view caption;
};

inline constexpr std::array<fighter_action, 6> fighter_actions { {
    { "show", "Show" },
    { "pin", "Pin" },
    { "keep", "Keep" },
    { "unpin", "Remove" },
    { "open", "Open" },
    { "remove", "Remove" },
} };

std::string_view action_caption(std::string_view action);

// {"show":"Show NAME",...}: what a screen reader says of each button by the fighter named.
std::string action_labels_json(std::string_view name);

} // namespace varnholt::web
