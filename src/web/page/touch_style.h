#pragma once

// The page on a phone or tablet: the same controls in the same tab order, laid out for fingers.

#include <string>
#include <string_view>

namespace varnholt::web {

// The on-screen keyboard for Status and Height: digits with "-". Android's number pads ("numeric",
// "decimal") ask for an unsigned number, and some keyboards then leave out "-"; phone pads show it.
inline constexpr std::string_view entry_keyboard = "tel";

// When the touch layout holds: on a coarse pointer, or a screen narrower than the window.
inline constexpr std::string_view touch_media = "@media (pointer:coarse),(max-width:359.98px)";

// The style sheet's touch section: on a coarse pointer, or a screen narrower than the window, the
// controls leave their window places for a grid with the figures on top, every control at least
// 44 px square and no text under 16 px. Desktop browsers keep the window.
std::string touch_style();

} // namespace varnholt::web
